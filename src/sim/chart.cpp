/*
 * Turns the simulator's results into report files: numbers become fixed-decimal text, CSV rows
 * gather in one string, and a chart becomes SVG text. The chart's drawing first scans the points
 * and marks of all series for the axis ranges, then maps data to page units through two small
 * functions, so nothing can be placed before the ranges are final. Later pieces of the SVG lie
 * over earlier ones: background, grid, frame, then the series in their order. CSV and chart both
 * end in the same whole-file write, while the writability probe stands apart and leaves the
 * contents of an existing file alone.
 */
#include "sim/chart.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace dawn::sim {

// Text longer than 63 characters is cut, not overrun, because snprintf is given the buffer's size.
// As an example, fixed(12.34, 1) gives "12.3".
std::string fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

bool can_write(const std::string& path, std::string& error) {
    // A new file is made and removed again; an existing one is opened without truncating it.
    // Non-blocking, so a FIFO nobody reads is refused instead of waited on.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0644);
    // O_EXCL makes the first open succeed only when it created the file, so `made` is what keeps
    // the unlink below away from a file that was there before.
    const bool made = fd >= 0;
    if (!made && errno == EEXIST) fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    if (made) ::unlink(path.c_str());
    return true;
}

bool write_whole_file(const std::string& path, const std::string& text) {
    // The close counts too: a full disk shows only when the buffer goes out.
    auto failed = [] { return errno ? errno : EIO; };
    std::FILE* f = std::fopen(path.c_str(), "w");
    int failure = f ? 0 : failed();
    if (f && std::fwrite(text.data(), 1, text.size(), f) != text.size()) failure = failed();
    // The close runs even after a short write, so the stream is always released; the first failure
    // is the one kept for the message.
    if (f && std::fclose(f) != 0 && !failure) failure = failed();
    if (failure)
        std::fprintf(stderr, "dawnrpg-sim: cannot write %s: %s\n", path.c_str(), std::strerror(failure));
    return !failure;
}

// Cells are joined as they are, without quoting, so a caller must pass none that holds a comma, a
// quote or a line break.
void CsvFile::row(const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) text_ += ',';
        text_ += cells[i];
    }
    text_ += '\n';
}

namespace {
const char* const kColours[] = {"#d04a3a", "#3a78d0", "#3aa35a", "#b0802a",
                                "#8a4ac0", "#2aa6a6", "#777777", "#d0409a"};
// Page units: the margins leave a plot of 900 - 70 - 170 = 660 by 520 - 50 - 60 = 410, and the
// wide right margin holds the legend.
constexpr double kW = 900, kH = 520, kLeft = 70, kRight = 170, kTop = 50, kBottom = 60;

// Works character by character on the source, so the "&" of an entity it has just added is not
// escaped again. Quotes stay as they are: the result fits element text, not an attribute value.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}
}  // namespace

std::string Chart::svg() const {
    // The x range starts inside out so that the first point sets both ends. The y range starts at
    // 0 and only its top grows, so the axis begins at zero whatever the data.
    double x0 = 1e300, x1 = -1e300, y0 = 0, y1 = 1;
    for (const Series& s : series)
        for (const auto* list : {&s.points, &s.marks})
            for (const Point& p : *list) {
                // The floor of 1e-9 keeps log10 finite for an x of zero or less, which lands at
                // -9.
                double x = log_x ? std::log10(std::max(p.x, 1e-9)) : p.x;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y1 = std::max(y1, p.y);
            }
    // Still inside out means there was no point at all. That case and a single x value both get a
    // range of width 1, since px divides by the width.
    if (x0 > x1) x0 = 0, x1 = 1;
    if (x1 - x0 < 1e-9) x1 = x0 + 1;
    // The top is at least 100 and otherwise goes up to the next ten: 137 gives 140.
    y1 = y1 <= 100 ? 100 : std::ceil(y1 / 10) * 10;
    const double pw = kW - kLeft - kRight, ph = kH - kTop - kBottom;
    // Takes x in data units and applies the logarithm itself, so callers pass raw values even on a
    // log axis. On a linear range of 0 to 10, x = 5 gives 70 + 0.5 * 660 = 400.
    auto px = [&](double x) {
        return kLeft + ((log_x ? std::log10(std::max(x, 1e-9)) : x) - x0) / (x1 - x0) * pw;
    };
    // SVG's y grows downwards, hence the subtraction: y0 lands at 460, the plot's bottom, and y1
    // at 50.
    auto py = [&](double y) { return kTop + ph - (y - y0) / (y1 - y0) * ph; };
    std::string o = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + fixed(kW, 0) + "\" height=\"" +
                    fixed(kH, 0) + "\" font-family=\"sans-serif\" font-size=\"13\">\n";
    o += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    o += "<text x=\"" + fixed(kW / 2, 0) + "\" y=\"28\" text-anchor=\"middle\" font-size=\"17\">" +
         escape(title) + "</text>\n";
    for (int i = 0; i <= 5; ++i) {
        double v = y0 + (y1 - y0) * i / 5;
        o += "<line x1=\"" + fixed(kLeft, 1) + "\" x2=\"" + fixed(kLeft + pw, 1) + "\" y1=\"" +
             fixed(py(v), 1) + "\" y2=\"" + fixed(py(v), 1) + "\" stroke=\"#e4e4e4\"/>\n";
        o += "<text x=\"" + fixed(kLeft - 8, 1) + "\" y=\"" + fixed(py(v) + 4, 1) +
             "\" text-anchor=\"end\">" + fixed(v, 0) + "</text>\n";
    }
    // x ticks at the data's own x values (of every series: they may cover different spans),
    // thinned to fit.
    std::vector<double> ticks;
    for (const Series& s : series)
        for (const auto* list : {&s.points, &s.marks})
            for (const Point& p : *list) ticks.push_back(p.x);
    // unique drops only equal neighbours, and the thinning below compares each tick with the last
    // one drawn, so both need ascending order.
    std::sort(ticks.begin(), ticks.end());
    ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
    double last = -1e9;
    for (double t : ticks) {
        // A label closer than 34 page units to the last drawn one is skipped. `last` starts far to
        // the left, so the first tick is always drawn.
        if (px(t) - last < 34) continue;
        last = px(t);
        o += "<text x=\"" + fixed(px(t), 1) + "\" y=\"" + fixed(kTop + ph + 18, 1) +
             "\" text-anchor=\"middle\">" + fixed(t, 0) + "</text>\n";
    }
    o += "<rect x=\"" + fixed(kLeft, 1) + "\" y=\"" + fixed(kTop, 1) + "\" width=\"" + fixed(pw, 1) +
         "\" height=\"" + fixed(ph, 1) + "\" fill=\"none\" stroke=\"#444\"/>\n";
    o += "<text x=\"" + fixed(kLeft + pw / 2, 1) + "\" y=\"" + fixed(kH - 16, 1) +
         "\" text-anchor=\"middle\">" + escape(x_label) + "</text>\n";
    o += "<text transform=\"translate(18," + fixed(kTop + ph / 2, 1) +
         ") rotate(-90)\" text-anchor=\"middle\">" + escape(y_label) + "</text>\n";
    for (size_t i = 0; i < series.size(); ++i) {
        const Series& s = series[i];
        const char* c = kColours[i % 8];
        // Sorted in a copy, since svg() is const and the polyline joins the points in the order
        // given.
        std::vector<Point> pts = s.points;
        std::sort(pts.begin(), pts.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
        if (!pts.empty()) {
            // Past the eighth series the colours come again, dashed.
            const std::string dash = i >= 8 ? "\" stroke-dasharray=\"7,4" : "";
            // `dash` closes the stroke attribute's quote itself and leaves its own value open; the
            // quote that follows ends whichever of the two came last.
            o += "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"" + std::string(c) + dash +
                 "\" points=\"";
            for (const Point& p : pts) o += fixed(px(p.x), 1) + "," + fixed(py(p.y), 1) + " ";
            o += "\"/>\n";
            // Dots are drawn only up to 40 points; a longer series shows as the bare line.
            for (const Point& p : pts.size() > 40 ? std::vector<Point>() : pts)
                o += "<circle r=\"2.5\" fill=\"" + std::string(c) + "\" cx=\"" + fixed(px(p.x), 1) +
                     "\" cy=\"" + fixed(py(p.y), 1) + "\"/>\n";
        }
        for (const Point& p : s.marks) {
            double x = px(p.x), y = py(p.y);
            o += "<path fill=\"" + std::string(c) + "\" d=\"M" + fixed(x, 1) + "," + fixed(y - 5, 1) + " L" +
                 fixed(x + 5, 1) + "," + fixed(y, 1) + " L" + fixed(x, 1) + "," + fixed(y + 5, 1) + " L" +
                 fixed(x - 5, 1) + "," + fixed(y, 1) + " Z\"/>\n";
        }
        // Legend rows are 20 units apart, starting at 64: the fourth series sits at 50 + 14 + 60 =
        // 124.
        double ly = kTop + 14 + 20.0 * double(i);
        o += "<line x1=\"" + fixed(kW - kRight + 16, 1) + "\" x2=\"" + fixed(kW - kRight + 40, 1) +
             "\" y1=\"" + fixed(ly, 1) + "\" y2=\"" + fixed(ly, 1) + "\" stroke-width=\"3\" stroke=\"" + c +
             (i >= 8 ? "\" stroke-dasharray=\"7,4" : "") + "\"/>\n";
        o += "<text x=\"" + fixed(kW - kRight + 46, 1) + "\" y=\"" + fixed(ly + 4, 1) + "\">" +
             escape(s.name) + "</text>\n";
    }
    return o + "</svg>\n";
}

bool Chart::write(const std::string& path) const { return write_whole_file(path, svg()); }

}  // namespace dawn::sim
