// A header with one name the glossary lists and one it lacks.
struct listed_and_not {
    int 已列出 = 0;
    float 未列出(float x);  // "未列出" in a comment does not count
    const char* text = "字串";
};
