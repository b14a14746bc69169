// Lists the functions of C++ sources that run over a number of lines, so a long function is
// caught when it is written instead of when someone has to change it.
//
//   function_length [--max N] [--allow NAME]... PATH...
//
// PATH is a file or a folder searched for .cpp, .hpp, .h and .cc files. A function's length
// runs from the line of its name to the line of its closing brace. Lambdas and local classes
// count toward the function that holds them. Exit status 1 when any function is too long.
//
// Not a compiler: comments, string and character literals (raw strings too) and preprocessor
// lines are blanked first, then braces are matched. A brace at namespace or class level opens
// a function body when the text before it has a parameter list and is neither a type, an
// enum nor an initializer; braces of a constructor's member initializers are skipped.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Function {
    std::string name;
    int first_line = 0, last_line = 0;
    int lines() const { return last_line - first_line + 1; }
};

bool ident(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }

// The text with comments, literals and preprocessor lines turned into spaces; newlines stay.
std::string blank_non_code(const std::string& s) {
    std::string out = s;
    size_t i = 0;
    const size_t n = s.size();
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    bool line_start = true;
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            line_start = true;
            ++i;
            continue;
        }
        if (line_start && c == '#') {  // a directive, with its continuation lines
            size_t e = i;
            while (e < n && !(s[e] == '\n' && (e == 0 || s[e - 1] != '\\'))) ++e;
            blank(i, e);
            i = e;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) line_start = false;
        if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            size_t e = s.find('\n', i);
            if (e == std::string::npos) e = n;
            blank(i, e);
            i = e;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            size_t e = s.find("*/", i + 2);
            e = e == std::string::npos ? n : e + 2;
            blank(i, e);
            i = e;
        } else if (c == 'R' && i + 1 < n && s[i + 1] == '"' &&
                   (i == 0 || !ident(s[i - 1]) || s[i - 1] == '8' || s[i - 1] == 'u' || s[i - 1] == 'U' ||
                    s[i - 1] == 'L')) {
            const size_t open = s.find('(', i + 2);
            if (open == std::string::npos) break;
            std::string end(1, ')');
            end.append(s, i + 2, open - i - 2);
            end.push_back('"');
            size_t e = s.find(end, open);
            e = e == std::string::npos ? n : e + end.size();
            blank(i + 2, e - 1);
            i = e;
        } else if (c == '"' ||
                   (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
            size_t e = i + 1;
            while (e < n && s[e] != c && s[e] != '\n') e += s[e] == '\\' ? 2 : 1;
            blank(i + 1, e);
            i = e + 1;
        } else {
            ++i;
        }
    }
    return out;
}

std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// Drops leading `template <...>` clauses and `[[...]]` attributes.
std::string without_prefixes(std::string head) {
    for (;;) {
        head = trim(head);
        if (head.rfind("template", 0) == 0 && head.size() > 8 && !ident(head[8])) {
            size_t i = head.find('<');
            if (i == std::string::npos) return head;
            int depth = 0;
            for (; i < head.size(); ++i) {
                if (head[i] == '<') ++depth;
                if (head[i] == '>' && --depth == 0) break;
            }
            head = head.substr(std::min(i + 1, head.size()));
        } else if (head.rfind("[[", 0) == 0) {
            const size_t e = head.find("]]");
            head = e == std::string::npos ? "" : head.substr(e + 2);
        } else {
            return head;
        }
    }
}

bool starts_with_word(const std::string& s, const char* word) {
    const size_t n = std::char_traits<char>::length(word);
    return s.rfind(word, 0) == 0 && (s.size() == n || !ident(s[n]));
}

enum class Head { container, function, member_init, other };

// What a brace at namespace or class level opens, from the text before it. `init` tells
// whether that text is a constructor's parameters and the start of its member initializers.
Head classify(const std::string& raw, bool& init, size_t& name_at) {
    const std::string head = without_prefixes(raw);
    size_t trailing = 0;  // the head is what is left of raw without its prefixes and trailing blanks
    while (trailing < raw.size() && std::isspace(static_cast<unsigned char>(raw[raw.size() - 1 - trailing])))
        ++trailing;
    const size_t offset = raw.size() - trailing - head.size();
    init = false;
    for (const char* container : {"namespace", "class", "struct", "union", "extern", "inline namespace"})
        if (starts_with_word(head, container) && head.find('(') == std::string::npos) return Head::container;
    if (starts_with_word(head, "enum")) return Head::other;
    // The first parameter list at depth 0, and what follows it.
    size_t open = std::string::npos;
    int depth = 0;
    size_t close = std::string::npos;
    const bool is_operator = head.find("operator") != std::string::npos;
    for (size_t i = 0; i < head.size(); ++i) {
        const char c = head[i];
        if (c == '(') {
            if (depth == 0 && open == std::string::npos) open = i;
            ++depth;
        } else if (c == ')') {
            if (--depth == 0 && close == std::string::npos) close = i;
        } else if (c == '=' && depth == 0 && !is_operator && open == std::string::npos) {
            return Head::other;  // an initializer, a lambda given to a variable
        }
    }
    if (open == std::string::npos || close == std::string::npos) return Head::other;
    // A constructor's member initializers: a single colon after the parameters.
    const std::string rest = head.substr(close + 1);
    for (size_t i = 0; i < rest.size(); ++i)
        if (rest[i] == ':' && (i + 1 >= rest.size() || rest[i + 1] != ':') &&
            (i == 0 || rest[i - 1] != ':')) {
            init = true;
            break;
        }
    if (init) {
        // The brace of a member's initializer follows its name; the body follows ')' or '}'.
        const std::string t = trim(rest);
        if (!t.empty() && (ident(t.back()) || t.back() == '>')) return Head::member_init;
    } else if (rest.find('=') != std::string::npos) {
        return Head::other;
    }
    // The name: the identifier (with its qualifiers) just before the parameter list.
    size_t e = open;
    while (e > 0 && std::isspace(static_cast<unsigned char>(head[e - 1]))) --e;
    size_t b = e;
    while (b > 0 && (ident(head[b - 1]) || head[b - 1] == ':' || head[b - 1] == '~')) --b;
    name_at = offset + b;
    return Head::function;
}

std::string name_from(const std::string& code, size_t at) {
    size_t e = at;
    while (e < code.size() && (ident(code[e]) || code[e] == ':' || code[e] == '~')) ++e;
    std::string name = code.substr(at, e - at);
    if (name.empty() || name.back() == ':') return "operator";
    return name;
}

std::vector<Function> functions_in(const std::string& text) {
    const std::string code = blank_non_code(text);
    std::vector<int> line_of(code.size() + 1, 1);
    for (size_t i = 0, line = 1; i < code.size(); ++i) {
        line_of[i] = static_cast<int>(line);
        if (code[i] == '\n') ++line;
    }
    struct Frame {
        Head kind;
        Function fn;
    };
    std::vector<Frame> stack;
    std::vector<Function> found;
    size_t head_start = 0;
    int parens = 0;
    auto opaque = [&] {
        return std::any_of(stack.begin(), stack.end(),
                           [](const Frame& f) { return f.kind != Head::container; });
    };
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (opaque()) {
            if (c == '{') {
                stack.push_back({Head::other, {}});
            } else if (c == '}') {
                Frame f = stack.back();
                stack.pop_back();
                if (f.kind == Head::function) {
                    f.fn.last_line = line_of[i];
                    found.push_back(f.fn);
                }
                if (f.kind == Head::member_init) continue;  // the constructor's head goes on
                if (!opaque()) head_start = i + 1, parens = 0;
            }
            continue;
        }
        if (c == '(') ++parens;
        if (c == ')') --parens;
        if (c == ';' && parens <= 0) head_start = i + 1, parens = 0;
        if (c == '}') {
            if (!stack.empty()) stack.pop_back();
            head_start = i + 1;
            parens = 0;
        }
        if (c != '{') continue;
        if (parens > 0) {
            stack.push_back({Head::other, {}});
            continue;
        }
        bool init = false;
        size_t name_at = 0;
        const std::string head = code.substr(head_start, i - head_start);
        const Head kind = classify(head, init, name_at);
        Frame f{kind, {}};
        if (kind == Head::function) {
            f.fn.name = name_from(code, head_start + name_at);
            f.fn.first_line = line_of[head_start + name_at];
        }
        stack.push_back(f);
        if (kind == Head::container) head_start = i + 1;
    }
    return found;
}

bool source_file(const fs::path& p) {
    const std::string e = p.extension().string();
    return e == ".cpp" || e == ".hpp" || e == ".h" || e == ".cc";
}

}  // namespace

int main(int argc, char** argv) {
    int max = 80;
    std::set<std::string> allowed;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--max" && i + 1 < argc) {
            max = std::atoi(argv[++i]);
        } else if (a == "--allow" && i + 1 < argc) {
            allowed.insert(argv[++i]);
        } else if (fs::is_directory(a)) {
            for (const auto& e : fs::recursive_directory_iterator(a))
                if (e.is_regular_file() && source_file(e.path())) files.push_back(e.path());
        } else if (fs::is_regular_file(a)) {
            files.push_back(a);
        } else {
            std::fprintf(stderr, "function_length: no file or folder %s\n", a.c_str());
            return 2;
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: function_length [--max N] [--allow NAME]... PATH...\n");
        return 2;
    }
    std::sort(files.begin(), files.end());
    int over = 0;
    for (const fs::path& p : files) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (const Function& f : functions_in(text.str())) {
            if (f.lines() <= max) continue;
            const std::string plain =
                f.name.substr(f.name.rfind(':') == std::string::npos ? 0 : f.name.rfind(':') + 1);
            if (allowed.count(f.name) || allowed.count(plain)) continue;
            std::printf("%s:%d: %s is %d lines, over %d\n", p.string().c_str(), f.first_line, f.name.c_str(),
                        f.lines(), max);
            ++over;
        }
    }
    return over ? 1 : 0;
}
