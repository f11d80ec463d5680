#pragma once
// The history beside the plot, seen as a list of text lines.

#include <string>
#include <vector>

namespace cobweb {

class HistoryList {
public:
    virtual ~HistoryList() = default;
    virtual void clear() = 0;                          // removes all lines
    virtual void append(const std::string& line) = 0;  // adds one line at the end
};

class MemoryHistory : public HistoryList {
public:
    void clear() override { lines.clear(); }
    void append(const std::string& line) override { lines.push_back(line); }

    std::vector<std::string> lines;
};

}  // namespace cobweb
