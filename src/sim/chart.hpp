// The report's files: rows as CSV, and a line chart as SVG.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace dawn::sim {

// A number with `digits` decimals, the same on every machine.
std::string fixed(double v, int digits);

class CsvFile {
  public:
    CsvFile(const std::string& path, const std::string& header);
    ~CsvFile();
    CsvFile(const CsvFile&) = delete;
    CsvFile& operator=(const CsvFile&) = delete;
    void row(const std::vector<std::string>& cells);

  private:
    std::FILE* file_ = nullptr;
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
