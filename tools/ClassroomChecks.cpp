#include "tools/ClassroomChecks.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "host/core/Utf16.h"
#include "quiz/Utils.h"
#include "tools/CheckText.h"

namespace tools::classroom {

namespace {

// Answers shorter than this match too many words of a header to count as given away there.
constexpr std::size_t NAME_ANSWER_LENGTH = 4;
// At most this many near terms are named in one finding.
constexpr std::size_t SHOWN_TERMS = 5;

std::u16string Fold(std::string_view text) {
    return FoldCase(host::ToUtf16(text));
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string Where(const ClassroomPlace& at) {
    return at.file + ":" + std::to_string(at.line) + ":" + std::to_string(at.column);
}

int Distance(std::u16string_view a, std::u16string_view b) {
    return quiz::Utils::ComputeLevenshteinDistance(a, b);
}

bool Within(std::u16string_view a, std::u16string_view b, int tolerance) {
    const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    return gap <= std::size_t(tolerance) && Distance(a, b) <= tolerance;
}

std::set<std::u16string> FoldedAccepted(const ClassroomQuestion& q) {
    std::set<std::u16string> folded;
    for (const ClassroomText& answer : q.accepted) folded.insert(Fold(answer.text));
    return folded;
}

// The words of a folded text, joined by single spaces from `first` on, `count` of them.
std::vector<std::u16string> Words(std::u16string_view text) {
    std::vector<std::u16string> words;
    std::u16string word;
    for (char16_t c : text) {
        if (IsWordUnit(c)) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

std::u16string Join(const std::vector<std::u16string>& words, std::size_t first,
                    std::size_t count) {
    std::u16string joined;
    for (std::size_t i = first; i < first + count; ++i) {
        if (i > first) joined += u' ';
        joined += words[i];
    }
    return joined;
}

std::string List(const std::vector<std::string>& items) {
    std::string list;
    for (std::size_t i = 0; i < items.size() && i < SHOWN_TERMS; ++i)
        list += (i == 0 ? "" : ", ") + items[i];
    if (items.size() > SHOWN_TERMS)
        list += " and " + std::to_string(items.size() - SHOWN_TERMS) + " more";
    return list;
}

}  // namespace

std::vector<ClassroomFinding> LowerCaseForms(const ClassroomContent& content, int tolerance) {
    std::vector<ClassroomFinding> found;
    for (const ClassroomQuestion& q : content.questions) {
        for (const ClassroomText& answer : q.accepted) {
            const std::u16string lower = Fold(answer.text);
            if (lower == host::ToUtf16(answer.text)) continue;
            int nearest = tolerance + 1;
            for (const ClassroomText& other : q.accepted)
                nearest = std::min(nearest, Distance(lower, host::ToUtf16(other.text)));
            if (nearest <= 1) continue;
            found.push_back(
                {answer.at, "accepted answer " + Quoted(answer.text) + " of question " +
                                std::to_string(q.id) + ": its lower-case form " +
                                Quoted(host::ToUtf8(lower)) + " is " + std::to_string(nearest) +
                                " edits from every accepted answer, so a pupil who types without "
                                "capitals has fewer typing errors left; accept " +
                                Quoted(host::ToUtf8(lower)) + " too"});
        }
    }
    return found;
}

std::vector<ClassroomFinding> NearOtherTerms(const ClassroomContent& content, int tolerance) {
    struct Term {
        std::u16string folded;
        const ClassroomText* cell;
        const ClassroomQuestion* question;
        bool accepted;
    };
    std::vector<Term> terms;
    for (const ClassroomQuestion& q : content.questions) {
        for (const ClassroomText& answer : q.accepted)
            terms.push_back({Fold(answer.text), &answer, &q, true});
        for (const ClassroomText& option : q.options)
            terms.push_back({Fold(option.text), &option, &q, false});
    }
    std::vector<ClassroomFinding> found;
    for (const ClassroomQuestion& q : content.questions) {
        const std::set<std::u16string> same = FoldedAccepted(q);
        for (const ClassroomText& answer : q.accepted) {
            const std::u16string folded = Fold(answer.text);
            if (folded.size() <= std::size_t(tolerance)) continue;
            std::vector<std::string> near;
            std::set<std::u16string> named;
            for (const Term& term : terms) {
                if (term.question == &q || (term.accepted && term.question->theme == q.theme))
                    continue;
                if (term.folded.size() <= std::size_t(tolerance) || same.count(term.folded) ||
                    named.count(term.folded) || !Within(folded, term.folded, tolerance))
                    continue;
                named.insert(term.folded);
                near.push_back(Quoted(term.cell->text) + " (" +
                               (term.accepted ? "accepted answer" : "option") + " of question " +
                               std::to_string(term.question->id) + ", " + Where(term.cell->at) +
                               ")");
            }
            if (near.empty()) continue;
            found.push_back({answer.at, "accepted answer " + Quoted(answer.text) + " of question " +
                                            std::to_string(q.id) + " is within " +
                                            std::to_string(tolerance) +
                                            " edits of other terms of the edition: " + List(near) +
                                            "; a pupil who gives one of them is judged right"});
        }
    }
    return found;
}

std::vector<ClassroomFinding> NearRealWords(const ClassroomContent& content, int tolerance,
                                            std::size_t shortLength, const NearWords& words) {
    std::vector<ClassroomFinding> found;
    for (const ClassroomQuestion& q : content.questions) {
        const std::set<std::u16string> same = FoldedAccepted(q);
        for (const ClassroomText& answer : q.accepted) {
            const std::u16string folded = Fold(answer.text);
            if (folded.size() <= shortLength) continue;
            std::vector<std::string> near;
            for (const std::string& word : words(q.theme, folded, tolerance))
                if (!same.count(Fold(word))) near.push_back(Quoted(word));
            if (near.empty()) continue;
            found.push_back(
                {answer.at, "accepted answer " + Quoted(answer.text) + " of question " +
                                std::to_string(q.id) + " is within " + std::to_string(tolerance) +
                                " edits of real words it does not accept: " + List(near) +
                                "; accept those that are right, or make the question "
                                "multiple choice"});
        }
    }
    return found;
}

std::vector<ClassroomFinding> NamesHoldingAnswers(const ClassroomContent& content, int tolerance) {
    std::vector<ClassroomFinding> found;
    for (const ClassroomQuestion& q : content.questions) {
        if (!q.open) continue;
        const auto check = [&](const std::map<int, ClassroomText>& names, int id,
                               std::string_view kind) {
            const auto it = names.find(id);
            if (it == names.end()) return;
            const std::vector<std::u16string> nameWords = Words(Fold(it->second.text));
            for (const ClassroomText& answer : q.accepted) {
                const std::vector<std::u16string> answerWords = Words(Fold(answer.text));
                const std::u16string wanted = Join(answerWords, 0, answerWords.size());
                if (answerWords.empty() || wanted.size() < NAME_ANSWER_LENGTH ||
                    answerWords.size() > nameWords.size())
                    continue;
                for (std::size_t first = 0; first + answerWords.size() <= nameWords.size();
                     ++first) {
                    const std::u16string held = Join(nameWords, first, answerWords.size());
                    if (!Within(held, wanted, tolerance)) continue;
                    found.push_back(
                        {it->second.at, std::string(kind) + " name " + Quoted(it->second.text) +
                                            " holds " + Quoted(host::ToUtf8(held)) +
                                            ", which passes for " + Quoted(answer.text) +
                                            ", an accepted answer of question " +
                                            std::to_string(q.id) + " (" + Where(answer.at) +
                                            "): the header above the question gives it away"});
                    return;
                }
            }
        };
        check(content.chapterNames, q.chapter, "chapter");
        check(content.themeNames, q.theme, "theme");
    }
    return found;
}

std::vector<ClassroomFinding> ShownAnswersGivingAway(const ClassroomContent& content,
                                                     int tolerance) {
    std::vector<ClassroomFinding> found;
    for (const ClassroomQuestion& q : content.questions) {
        if (q.open || q.rightOption < 0 || std::size_t(q.rightOption) >= q.options.size()) continue;
        const ClassroomText* shown = &q.options[std::size_t(q.rightOption)];
        const std::u16string folded = Fold(shown->text);
        if (folded.size() <= std::size_t(tolerance)) continue;
        for (const ClassroomQuestion& other : content.questions) {
            if (&other == &q || !other.open || other.chapter != q.chapter) continue;
            for (const ClassroomText& answer : other.accepted) {
                const std::u16string accepted = Fold(answer.text);
                if (accepted.size() <= std::size_t(tolerance) ||
                    !Within(folded, accepted, tolerance))
                    continue;
                found.push_back(
                    {shown->at,
                     "the right answer " + Quoted(shown->text) + " shown after question " +
                         std::to_string(q.id) + " (\"Goed antwoord\") passes at question " +
                         std::to_string(other.id) + " of the same chapter (accepted answer " +
                         Quoted(answer.text) + ", " + Where(answer.at) + ")"});
                break;
            }
        }
    }
    return found;
}

std::vector<ClassroomFinding> OptionTells(const ClassroomContent& content) {
    struct Tally {
        int questions = 0;
        std::vector<int> atPosition;
        std::vector<double> expectedAt;
        int longest = 0;
        double expectedLongest = 0;
    };
    std::map<int, Tally> byChapter;
    for (const ClassroomQuestion& q : content.questions) {
        const std::size_t n = q.options.size();
        if (q.open || n < 2 || q.rightOption < 0 || std::size_t(q.rightOption) >= n) continue;
        Tally& tally = byChapter[q.chapter];
        ++tally.questions;
        if (tally.atPosition.size() < n) {
            tally.atPosition.resize(n);
            tally.expectedAt.resize(n);
        }
        ++tally.atPosition[std::size_t(q.rightOption)];
        for (std::size_t k = 0; k < n; ++k) tally.expectedAt[k] += 1.0 / double(n);
        tally.expectedLongest += 1.0 / double(n);
        const std::size_t right = host::Utf16Length(q.options[std::size_t(q.rightOption)].text);
        bool longest = true;
        for (std::size_t k = 0; k < n; ++k)
            if (int(k) != q.rightOption && host::Utf16Length(q.options[k].text) >= right)
                longest = false;
        if (longest) ++tally.longest;
    }
    // Chance spreads the right options; a count this far above it is a pattern pupils learn.
    const auto tell = [](int count, double expected) {
        return count > std::max(1.5 * expected, expected + 2.0);
    };
    const auto about = [](double expected) { return std::to_string(int(std::lround(expected))); };
    std::vector<ClassroomFinding> found;
    for (const auto& [chapter, tally] : byChapter) {
        const auto name = content.chapterNames.find(chapter);
        if (name == content.chapterNames.end()) continue;
        const std::string of =
            " of its " + std::to_string(tally.questions) + " multiple-choice questions (about ";
        for (std::size_t k = 0; k < tally.atPosition.size(); ++k) {
            if (!tell(tally.atPosition[k], tally.expectedAt[k])) continue;
            found.push_back(
                {name->second.at,
                 "chapter " + std::to_string(chapter) + ": the right option is option " +
                     std::to_string(k + 1) + " in " + std::to_string(tally.atPosition[k]) + of +
                     about(tally.expectedAt[k]) +
                     " by chance): pupils learn the position; spread the right options"});
        }
        if (tell(tally.longest, tally.expectedLongest))
            found.push_back({name->second.at, "chapter " + std::to_string(chapter) +
                                                  ": the right option is the longest in " +
                                                  std::to_string(tally.longest) + of +
                                                  about(tally.expectedLongest) +
                                                  " by chance): pupils learn to pick the longest"});
    }
    return found;
}

}  // namespace tools::classroom
