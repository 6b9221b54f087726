#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// Which of many needles stand whole in a text (as FindWhole judges each), in
// one pass over the text however many needles there are: the content check
// asks it of every text of a theme for all the theme's answers at once.
class WholeMatcher {
public:
    // The needle's number; equal needles share one. Call Build() after the
    // last one.
    std::size_t Add(std::u16string_view needle);
    void Build();

    // The numbers of the needles that stand whole in `text`, each once, in
    // ascending order.
    std::vector<std::size_t> FindIn(std::u16string_view text) const;

    std::size_t size() const { return needles.size(); }

private:
    static constexpr std::size_t NONE = std::size_t(-1);
    struct Node {
        std::map<char16_t, std::size_t> next;
        std::size_t fail = 0;
        std::size_t needle = NONE;      // the needle that ends here
        std::size_t nextOutput = NONE;  // the nearest node on the fail chain that ends one
    };
    std::size_t Step(std::size_t state, char16_t c) const;

    std::vector<Node> nodes = std::vector<Node>(1);
    std::vector<std::u16string> needles;
    std::map<std::u16string, std::size_t, std::less<>> numbers;
};

}  // namespace tools
