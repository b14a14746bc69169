// What the function-length check must read right; never compiled. Run with --max 3.
#include <string>
#define BRACES {
namespace outer {
struct Widget {
    Widget(int a) : a_{a}, b_(a) {
        int x = 1;
        (void)x;
    }
    int short_one() { return 1; }
    int a_, b_;
};
const char* text = R"({ "not": { "a body" } )";
int long_one(int v) {
    auto f = [](int x) { return x; };
    // } a brace in a comment
    const char* s = "}";
    char c = '}';
    return f(v) + s[0] + c;
}
int table[] = {
    1, 2, 3, 4, 5, 6, 7, 8,
};
template <class T = int>
T allowed_one() {
    T t{};
    return t;
}
}  // namespace outer
