/*
 * Looks for classroom questions whose typed answers are judged unfairly or given away, and reports
 * each case as a finding at a place in the tables. The checks share one pattern: fold the texts,
 * look up near ones within the tolerance, drop those the question has already settled, and word a
 * message. Where an index is used, its views point into strings owned beside it, so those strings
 * are complete before the index is built. OptionTells stands apart, as it compares counts with
 * chance. The checks only read the content, keep nothing between calls and can run in any order.
 */
#include "tools/ClassroomChecks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>

#include "host/core/Utf16.h"
#include "tools/CheckText.h"
#include "tools/NearIndex.h"

namespace tools::classroom {

namespace {

// Answers shorter than this match too many words of a header to count as given away there.
constexpr std::size_t NAME_ANSWER_LENGTH = 4;
// At most this many near terms are named in one finding.
constexpr std::size_t SHOWN_TERMS = 5;

std::u16string Fold(std::string_view text) {
    // Converts first, so lengths and edits count UTF-16 units: "ë" is one unit, though two bytes
    // in UTF-8.
    return FoldCase(host::ToUtf16(text));
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string Where(const ClassroomPlace& at) {
    return at.file + ":" + std::to_string(at.line) + ":" + std::to_string(at.column);
}

// The near texts are looked up in an index that finds those within its edits.
void Supported(int tolerance) {
    // A larger tolerance would not fail by itself; the index would just leave out texts further
    // away. Refusing it up front keeps a check from reporting too little.
    if (tolerance < 0 || tolerance > NearIndex::EDITS)
        throw std::invalid_argument("the classroom checks find texts within at most " +
                                    std::to_string(NearIndex::EDITS) + " edits");
}

std::vector<NearIndex::Hit> Near(const NearIndex& index, std::u16string_view text, int tolerance) {
    std::vector<NearIndex::Hit> hits = index.Near(text);
    // The index answers for its full number of edits; with tolerance 1 the hits at 2 edits are
    // dropped. The order of the remaining hits is kept, which callers rely on.
    std::erase_if(hits, [&](const NearIndex::Hit& hit) { return hit.edits > tolerance; });
    return hits;
}

// Up to this many accepted answers a question's own forms are compared directly.
constexpr std::size_t FEW_FORMS = 8;

// The terms a question has decided on: its accepted and its refused forms, folded.
std::set<std::u16string> FoldedSettled(const ClassroomQuestion& q) {
    // Refused forms count as settled just like accepted ones: the question has already said how
    // they are judged, so neither needs a warning.
    std::set<std::u16string> folded;
    for (const ClassroomText& answer : q.accepted) folded.insert(Fold(answer.text));
    for (const ClassroomText& form : q.refused) folded.insert(Fold(form.text));
    return folded;
}

// The words of a folded text, joined by single spaces from `first` on, `count` of them.
std::vector<std::u16string> Words(std::u16string_view text) {
    // Splits at every unit that is no word unit, so "rock-'n-roll" gives "rock", "n" and "roll".
    // Runs of signs make no empty words.
    std::vector<std::u16string> words;
    std::u16string word;
    for (char16_t c : text) {
        if (IsWordUnit(c)) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            // A moved-from string has no promised content; clearing it makes the next word start
            // empty.
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

std::u16string Join(const std::vector<std::u16string>& words, std::size_t first,
                    std::size_t count) {
    // The caller must keep first + count within the words. A count of zero gives an empty text.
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
    // Seven items show as five followed by "and 2 more".
    if (items.size() > SHOWN_TERMS)
        list += " and " + std::to_string(items.size() - SHOWN_TERMS) + " more";
    return list;
}

}  // namespace

std::vector<ClassroomFinding> LowerCaseForms(const ClassroomContent& content, int tolerance) {
    Supported(tolerance);
    std::vector<ClassroomFinding> found;
    for (const ClassroomQuestion& q : content.questions) {
        // Kept as written, not folded, because the difference in capitals is what is measured
        // here.
        std::vector<std::u16string> written;
        for (const ClassroomText& answer : q.accepted)
            written.push_back(host::ToUtf16(answer.text));
        // Many forms are looked up in an index of them rather than compared pair by pair.
        std::optional<NearIndex> index;
        // The views point into `written`, which is complete by now and lives as long as the index.
        if (written.size() > FEW_FORMS)
            index.emplace(std::vector<std::u16string_view>(written.begin(), written.end()));
        for (std::size_t a = 0; a < q.accepted.size(); ++a) {
            const ClassroomText& answer = q.accepted[a];
            const std::u16string lower = FoldCase(written[a]);
            // Without capitals the answer is its own lower-case form and costs a pupil nothing.
            if (lower == written[a]) continue;
            // tolerance + 1 stands for "further than the tolerance", the same value EditsUpTo
            // returns in that case.
            int nearest = tolerance + 1;
            if (index) {
                for (const NearIndex::Hit& hit : Near(*index, lower, tolerance))
                    nearest = std::min(nearest, hit.edits);
            } else {
                for (const std::u16string& other : written)
                    nearest = std::min(nearest, EditsUpTo(lower, other, tolerance));
            }
            // The answer itself is among the written forms, so one capital costs one edit and is
            // let pass: "Amsterdam" is silent. "USA" is three edits from "usa" and is reported,
            // unless an accepted form such as "usa" or "Usa" is near enough.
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

// Warns when an accepted answer lies within the tolerance of another question's term, since a
// pupil who types that term would be judged right. All terms are gathered first under their folded
// text, so each distinct text is looked up once; then each accepted answer is held against them.
std::vector<ClassroomFinding> NearOtherTerms(const ClassroomContent& content, int tolerance) {
    Supported(tolerance);
    struct Term {
        const ClassroomText* cell;
        const ClassroomQuestion* question;
        bool accepted;
    };
    // Every term once by its folded text; a finding names, for each text near an answer, the
    // first term in table order that the answer's question may not share.
    struct Text {
        std::u16string folded;
        std::vector<std::size_t> options;   // the first two, of different questions
        std::vector<std::size_t> accepted;  // the first two, of different themes
    };
    // A term's position here follows table order, with a question's accepted answers before its
    // options. Comparing positions therefore finds the earliest term.
    std::vector<Term> terms;
    std::map<std::u16string, std::size_t> textOf;
    std::vector<Text> texts;
    const auto add = [&](const ClassroomText& cell, const ClassroomQuestion& q, bool accepted) {
        std::u16string folded = Fold(cell.text);
        // A text no longer than the tolerance can be rewritten completely: with two edits "ja"
        // becomes "no". Such texts would be near every other short one.
        if (folded.size() <= std::size_t(tolerance)) return;
        // The key is copied into the map, so `folded` can still be moved into the new entry on the
        // next line.
        const auto [it, inserted] = textOf.try_emplace(folded, texts.size());
        if (inserted) texts.push_back({std::move(folded), {}, {}});
        Text& text = texts[it->second];
        std::vector<std::size_t>& firsts = accepted ? text.accepted : text.options;
        const auto differs = [&](std::size_t t) {
            return accepted ? terms[t].question->theme != q.theme : terms[t].question != &q;
        };
        // Two are enough to find the first term a question does not share. If the first belongs to
        // the question (or, for accepted answers, to its theme), the second does not, as it was
        // kept for being different; and it is the earliest that differs.
        if (firsts.empty() || (firsts.size() == 1 && differs(firsts[0])))
            firsts.push_back(terms.size());
        terms.push_back({&cell, &q, accepted});
    };
    for (const ClassroomQuestion& q : content.questions) {
        for (const ClassroomText& answer : q.accepted) add(answer, q, true);
        for (const ClassroomText& option : q.options) add(option, q, false);
    }
    std::vector<std::u16string_view> views;
    // Made only after the last text is added: a growing vector moves its strings, and views taken
    // earlier would point to the old places.
    for (const Text& text : texts) views.push_back(text.folded);
    const NearIndex index(views);

    std::vector<ClassroomFinding> found;
    for (const ClassroomQuestion& q : content.questions) {
        const std::set<std::u16string> same = FoldedSettled(q);
        const auto shares = [&](std::size_t t) {
            const Term& term = terms[t];
            // An accepted answer of the same theme is passed over, but an option of another
            // question counts even within the theme.
            return term.question == &q || (term.accepted && term.question->theme == q.theme);
        };
        for (const ClassroomText& answer : q.accepted) {
            const std::u16string folded = Fold(answer.text);
            if (folded.size() <= std::size_t(tolerance)) continue;
            std::vector<std::size_t> first;  // a term for each near text
            for (const NearIndex::Hit& hit : Near(index, folded, tolerance)) {
                const Text& text = texts[hit.index];
                if (same.count(text.folded)) continue;
                // terms.size() means that no term has been found for this text.
                std::size_t best = terms.size();
                // Each list gives its first unshared term, and the earlier of the two is the one
                // named.
                for (const std::vector<std::size_t>* firsts : {&text.options, &text.accepted})
                    for (std::size_t t : *firsts)
                        if (!shares(t)) {
                            best = std::min(best, t);
                            break;
                        }
                if (best < terms.size()) first.push_back(best);
            }
            if (first.empty()) continue;
            // Hits come in the order of the texts; sorting by term position restores table order.
            // No term appears twice, because each belongs to one text.
            std::sort(first.begin(), first.end());
            std::vector<std::string> near;
            for (std::size_t t : first) {
                const Term& term = terms[t];
                near.push_back(Quoted(term.cell->text) + " (" +
                               (term.accepted ? "accepted answer" : "option") + " of question " +
                               std::to_string(term.question->id) + ", " + Where(term.cell->at) +
                               ")");
            }
            found.push_back({answer.at, "accepted answer " + Quoted(answer.text) + " of question " +
                                            std::to_string(q.id) + " is within " +
                                            std::to_string(tolerance) +
                                            " edits of other terms of the edition: " + List(near) +
                                            "; a pupil who gives one of them is judged right"});
        }
    }
    return found;
}

// Warns when a real word that the question has not settled is within the tolerance of an accepted
// answer. The words and the form keys come from the caller's functions, which are given the theme
// so that the language can depend on it. No index is used here, so the tolerance is not checked
// against its limit.
std::vector<ClassroomFinding> NearRealWords(const ClassroomContent& content, int tolerance,
                                            std::size_t shortLength, const NearWords& words,
                                            const FormKeysOf& formKeys) {
    std::vector<ClassroomFinding> found;
    for (const ClassroomQuestion& q : content.questions) {
        const std::set<std::u16string> same = FoldedSettled(q);
        // Keys of all accepted answers together: a word that is a form of any one of them is left
        // out, not just forms of the answer at hand.
        std::set<std::u16string> forms;  // of the accepted answers
        for (const ClassroomText& answer : q.accepted)
            for (std::u16string& key : formKeys(q.theme, Fold(answer.text)))
                forms.insert(std::move(key));
        const auto isForm = [&](std::u16string_view word) {
            // One shared key is enough, the same rule as in IsFormOf.
            for (const std::u16string& key : formKeys(q.theme, word))
                if (forms.count(key)) return true;
            return false;
        };
        for (const ClassroomText& answer : q.accepted) {
            const std::u16string folded = Fold(answer.text);
            // Answers up to this length are skipped; the caller sets the limit.
            if (folded.size() <= shortLength) continue;
            std::vector<std::string> near;
            // The words may come with capitals, so they are folded before being held against the
            // settled forms, but are quoted in the message as they came.
            for (const std::string& word : words(q.theme, folded, tolerance))
                if (const std::u16string other = Fold(word); !same.count(other) && !isForm(other))
                    near.push_back(Quoted(word));
            if (near.empty()) continue;
            found.push_back(
                {answer.at, "accepted answer " + Quoted(answer.text) + " of question " +
                                std::to_string(q.id) + " is within " + std::to_string(tolerance) +
                                " edits of real words it does not accept: " + List(near) +
                                "; accept those that are right, refuse the others (the "
                                "AnswersRefused table), or make the question multiple choice"});
        }
    }
    return found;
}

// Reports chapter and theme names that contain an accepted answer of an open question, allowing
// for typing errors. An answer of n words is compared with every run of n consecutive words in the
// name, so a short answer is found inside a long name.
std::vector<ClassroomFinding> NamesHoldingAnswers(const ClassroomContent& content, int tolerance) {
    Supported(tolerance);
    // The runs of a name's words, by the number of words in a run, each looked up once.
    struct Runs {
        std::vector<std::u16string> texts;  // from the first word on
        std::optional<NearIndex> index;
    };
    struct Name {
        std::vector<std::u16string> words;
        std::map<std::size_t, Runs> byCount;
    };
    // Keyed by the address of the name table as well as the id, which keeps chapter 3 and theme 3
    // apart.
    std::map<std::pair<const std::map<int, ClassroomText>*, int>, Name> cache;
    const auto runs = [&](const std::map<int, ClassroomText>& list, int id,
                          const ClassroomText& text, std::size_t count) -> const Runs& {
        const auto [it, inserted] = cache.try_emplace({&list, id});
        Name& name = it->second;
        if (inserted) name.words = Words(Fold(text.text));
        // Map entries stay where they are when others are added, so the reference returned below
        // stays valid, and so do the index's views into the texts.
        Runs& of = name.byCount[count];
        if (!of.index) {
            // For two words, "De Tweede Wereldoorlog" gives "de tweede" and "tweede wereldoorlog".
            // A name with fewer words than asked for gives no runs, and its index stays empty.
            for (std::size_t first = 0; first + count <= name.words.size(); ++first)
                of.texts.push_back(Join(name.words, first, count));
            of.index.emplace(std::vector<std::u16string_view>(of.texts.begin(), of.texts.end()));
        }
        return of;
    };
    std::vector<ClassroomFinding> found;
    for (const ClassroomQuestion& q : content.questions) {
        // At a multiple-choice question no answer is typed that a header could supply.
        if (!q.open) continue;
        const auto check = [&](const std::map<int, ClassroomText>& names, int id,
                               std::string_view kind) {
            const auto it = names.find(id);
            if (it == names.end()) return;
            for (const ClassroomText& answer : q.accepted) {
                const std::vector<std::u16string> answerWords = Words(Fold(answer.text));
                // Joined again with single spaces, the way the runs are, so other signs between
                // the words cost no edits.
                const std::u16string wanted = Join(answerWords, 0, answerWords.size());
                if (answerWords.empty() || wanted.size() < NAME_ANSWER_LENGTH) continue;
                const Runs& held = runs(names, id, it->second, answerWords.size());
                const std::vector<NearIndex::Hit> hits = Near(*held.index, wanted, tolerance);
                if (hits.empty()) continue;
                // Names the first run that matches; later ones would add nothing to the message.
                found.push_back({it->second.at,
                                 std::string(kind) + " name " + Quoted(it->second.text) +
                                     " holds " + Quoted(host::ToUtf8(held.texts[hits[0].index])) +
                                     ", which passes for " + Quoted(answer.text) +
                                     ", an accepted answer of question " + std::to_string(q.id) +
                                     " (" + Where(answer.at) +
                                     "): the header above the question gives it away"});
                // One finding for each name and question: once an accepted answer is given away,
                // the others are not tried.
                return;
            }
        };
        // The two names are checked separately, so one question can lead to a finding for each.
        check(content.chapterNames, q.chapter, "chapter");
        check(content.themeNames, q.theme, "theme");
    }
    return found;
}

// Reports a multiple-choice question whose right answer, shown afterwards, would also pass at an
// open question of the same chapter. The position of the two questions is not looked at, so the
// open one may also come first.
std::vector<ClassroomFinding> ShownAnswersGivingAway(const ClassroomContent& content,
                                                     int tolerance) {
    Supported(tolerance);
    // The accepted answers of each chapter's open questions, in table order.
    struct Chapter {
        std::vector<std::u16string> folded;
        std::vector<std::pair<const ClassroomQuestion*, const ClassroomText*>> of;
        std::optional<NearIndex> index;
    };
    std::map<int, Chapter> chapters;
    for (const ClassroomQuestion& q : content.questions) {
        if (!q.open) continue;
        // Creates the chapter at its first open question. A chapter without one has no entry, and
        // its multiple-choice questions are skipped below.
        Chapter& chapter = chapters[q.chapter];
        for (const ClassroomText& answer : q.accepted) {
            std::u16string folded = Fold(answer.text);
            if (folded.size() <= std::size_t(tolerance)) continue;
            // `folded` and `of` grow together, so a hit's index in the one finds the question and
            // answer in the other. An answer that is skipped must be left out of both.
            chapter.folded.push_back(std::move(folded));
            chapter.of.emplace_back(&q, &answer);
        }
    }
    // Waits until the last question is read, because the vectors still move their strings while
    // they grow.
    for (auto& [id, chapter] : chapters)
        chapter.index.emplace(
            std::vector<std::u16string_view>(chapter.folded.begin(), chapter.folded.end()));

    std::vector<ClassroomFinding> found;
    for (const ClassroomQuestion& q : content.questions) {
        // A right option that points outside the options is passed over, which also keeps the
        // access below within range.
        if (q.open || q.rightOption < 0 || std::size_t(q.rightOption) >= q.options.size()) continue;
        const ClassroomText* shown = &q.options[std::size_t(q.rightOption)];
        const std::u16string folded = Fold(shown->text);
        const auto chapter = chapters.find(q.chapter);
        if (folded.size() <= std::size_t(tolerance) || chapter == chapters.end()) continue;
        const ClassroomQuestion* last = nullptr;
        for (const NearIndex::Hit& hit : Near(*chapter->second.index, folded, tolerance)) {
            const auto [other, answer] = chapter->second.of[hit.index];
            // The first accepted answer of each question that passes is named.
            if (other == last) continue;
            last = other;
            found.push_back({shown->at, "the right answer " + Quoted(shown->text) +
                                            " shown after question " + std::to_string(q.id) +
                                            " (\"Goed antwoord\") passes at question " +
                                            std::to_string(other->id) +
                                            " of the same chapter (accepted answer " +
                                            Quoted(answer->text) + ", " + Where(answer->at) + ")"});
        }
    }
    return found;
}

// Reports chapters where the right option stands at one position, or is the longest, clearly more
// often than chance would have it. Each multiple-choice question adds one to what was seen and its
// share of chance to what was expected; the two are compared per chapter afterwards.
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
        // Questions in a chapter may differ in their number of options; the tally grows to the
        // largest, with new positions starting at zero.
        if (tally.atPosition.size() < n) {
            tally.atPosition.resize(n);
            tally.expectedAt.resize(n);
        }
        ++tally.atPosition[std::size_t(q.rightOption)];
        // Each position gains 1/n. Three questions of four options and two of two options make
        // 0.75 + 1 = 1.75 expected at the first position, but only 0.75 at the third.
        for (std::size_t k = 0; k < n; ++k) tally.expectedAt[k] += 1.0 / double(n);
        tally.expectedLongest += 1.0 / double(n);
        const std::size_t right = host::Utf16Length(q.options[std::size_t(q.rightOption)].text);
        bool longest = true;
        // A tie does not count: the right option has to be strictly longer than each of the
        // others.
        for (std::size_t k = 0; k < n; ++k)
            if (int(k) != q.rightOption && host::Utf16Length(q.options[k].text) >= right)
                longest = false;
        if (longest) ++tally.longest;
    }
    // Chance spreads the right options; a count this far above it is a pattern pupils learn.
    const auto tell = [](int count, double expected) {
        // The margin of 2 decides for small numbers, the factor 1.5 once more than 4 are expected.
        // With 2 expected the count must exceed 4, with 10 expected it must exceed 15.
        return count > std::max(1.5 * expected, expected + 2.0);
    };
    // Rounded for the message only; the comparison above uses the exact value.
    const auto about = [](double expected) { return std::to_string(int(std::lround(expected))); };
    std::vector<ClassroomFinding> found;
    for (const auto& [chapter, tally] : byChapter) {
        const auto name = content.chapterNames.find(chapter);
        // A finding is placed at the chapter's name, so a chapter without one cannot be reported.
        if (name == content.chapterNames.end()) continue;
        const std::string of =
            " of its " + std::to_string(tally.questions) + " multiple-choice questions (about ";
        for (std::size_t k = 0; k < tally.atPosition.size(); ++k) {
            if (!tell(tally.atPosition[k], tally.expectedAt[k])) continue;
            // Positions count from zero in the tally and from one in the message.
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
