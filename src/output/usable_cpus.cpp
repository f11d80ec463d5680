/*
 * Asks Linux for the calling thread's affinity mask first, and falls back to the hardware count.
 */
#include "output/usable_cpus.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace cobweb {

unsigned usable_cpu_count() {
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
    }
#endif
    // hardware_concurrency() may return 0 for unknown.
    return std::max(1U, std::thread::hardware_concurrency());
}

}  // namespace cobweb
