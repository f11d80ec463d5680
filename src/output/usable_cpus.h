#pragma once
// How many CPUs this process may run on.

namespace cobweb {

// The CPUs the process may be scheduled on (its affinity: taskset, a container's CPU set),
// which may be far fewer than the machine has; the hardware's count where the system cannot
// say, and at least 1. Work shared among this many threads keeps every allowed CPU busy
// without threads waiting for each other's CPU.
unsigned usable_cpu_count();

}  // namespace cobweb
