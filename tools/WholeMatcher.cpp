/*
 * Finds many needles at once with an Aho-Corasick automaton: Add grows a trie of the needles,
 * Build links each node to its suffixes, and FindIn moves through the text one Step per unit. A
 * node added after Build would keep its fail link to the root and no nextOutput, so Build runs
 * last.
 */
#include "tools/WholeMatcher.h"

#include <algorithm>
#include <deque>

#include "tools/CheckText.h"

namespace tools {

std::size_t WholeMatcher::Add(std::u16string_view needle) {
    if (const auto it = numbers.find(needle); it != numbers.end()) return it->second;
    const std::size_t number = needles.size();
    needles.emplace_back(needle);
    numbers.emplace(std::u16string(needle), number);
    std::size_t at = 0;
    for (const char16_t c : needle) {
        const auto it = nodes[at].next.find(c);
        if (it != nodes[at].next.end()) {
            at = it->second;
            continue;
        }
        nodes.emplace_back();
        nodes[at].next.emplace(c, nodes.size() - 1);
        at = nodes.size() - 1;
    }
    // An empty needle gets a number but no node, so FindIn never reports it nor asks for its
    // front().
    if (!needle.empty()) nodes[at].needle = number;
    return number;
}

// The links of the automaton, breadth first: each node's fail link is the
// longest proper suffix of its path that is also a path.
void WholeMatcher::Build() {
    std::deque<std::size_t> queue;
    for (const auto& [c, child] : nodes[0].next) {
        // Step(0, c) would return the child itself, a fail link that never ends.
        nodes[child].fail = 0;
        queue.push_back(child);
    }
    while (!queue.empty()) {
        const std::size_t at = queue.front();
        queue.pop_front();
        for (const auto& [c, child] : nodes[at].next) {
            // The fail node is shallower than the child, so breadth first its own links are
            // already set.
            nodes[child].fail = Step(nodes[at].fail, c);
            const Node& fail = nodes[nodes[child].fail];
            nodes[child].nextOutput = fail.needle != NONE ? nodes[child].fail : fail.nextOutput;
            queue.push_back(child);
        }
    }
}

std::size_t WholeMatcher::Step(std::size_t state, char16_t c) const {
    for (;;) {
        const auto it = nodes[state].next.find(c);
        if (it != nodes[state].next.end()) return it->second;
        if (state == 0) return 0;
        state = nodes[state].fail;
    }
}

std::vector<std::size_t> WholeMatcher::FindIn(std::u16string_view text) const {
    std::vector<std::size_t> found;
    std::size_t state = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        state = Step(state, text[i]);
        // With needles "a b" and "b", the state after "a b" ends the first and its nextOutput
        // leads to the second.
        for (std::size_t at = nodes[state].needle != NONE ? state : nodes[state].nextOutput;
             at != NONE; at = nodes[at].nextOutput) {
            const std::u16string& needle = needles[nodes[at].needle];
            const std::size_t end = i + 1;
            const std::size_t start = end - needle.size();
            // A neighbour matters only where the needle's own edge is a word unit; a rejected
            // needle still leaves the shorter ones on the chain to be tried.
            if (IsWordUnit(needle.front()) && start > 0 && IsWordUnit(text[start - 1])) continue;
            if (IsWordUnit(needle.back()) && end < text.size() && IsWordUnit(text[end])) continue;
            found.push_back(nodes[at].needle);
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace tools
