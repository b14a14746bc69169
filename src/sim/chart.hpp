// The report's files: rows as CSV, and a line chart as SVG.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace dawn::sim {

// A number with `digits` decimals, the same on every machine.
std::string fixed(double v, int digits);

// Whether `path` can be written, asked before the work starts so that a report of minutes does
// not end in an output it cannot keep. A file this makes is removed again. On false `error`
// says why ("cannot write PATH: REASON").
bool can_write(const std::string& path, std::string& error);

// Writes `text` as the whole of `path`; on a failure of the open, a write or the close (a full
// disk) says so on standard error, naming the path, and returns false.
bool write_whole_file(const std::string& path, const std::string& text);

// Rows of CSV gathered in memory and written at once.
class CsvFile {
  public:
    explicit CsvFile(const std::string& header) : text_(header + "\n") {}
    void row(const std::vector<std::string>& cells);
    bool write(const std::string& path) const { return write_whole_file(path, text_); }

  private:
    std::string text_;
};

struct Chart {
    struct Point {
        double x, y;
    };
    struct Series {
        std::string name;
        std::vector<Point> points;  // joined by a line
        std::vector<Point> marks;   // drawn as diamonds, not joined
    };
    Chart(std::string chart_title, std::string x_axis, std::string y_axis)
        : title(std::move(chart_title)), x_label(std::move(x_axis)), y_label(std::move(y_axis)) {}
    std::string title, x_label, y_label;
    bool log_x = false;
    std::vector<Series> series;
    std::string svg() const;
    bool write(const std::string& path) const;
};

}  // namespace dawn::sim
