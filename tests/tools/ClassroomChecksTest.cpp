/*
 * Checks three aids for judging questions as a class would meet them: finding right options that
 * give themselves away by place or length, finding near words of any length, and telling a form of
 * an answer from another word. For the first, Chapter turns a short string of digits into a
 * chapter of questions and Messages runs the check and writes each finding as one line. The other
 * two are called directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Utf16.h"
#include "tools/CheckText.h"
#include "tools/ClassroomChecks.h"
#include "tools/WordIndex.h"

namespace {

using tools::ClassroomContent;
using tools::ClassroomQuestion;
using tools::ClassroomText;

// A chapter of four-option questions, one a letter: the right option's index, and whether it is
// written longer than the others.
ClassroomContent Chapter(const std::string& rights, const std::string& longer = "") {
    // "112" gives questions 10101 to 10103 with the first, first and second option right. An L in
    // the second string marks the question at the same place; a string shorter than the first
    // leaves the remaining questions unmarked.
    ClassroomContent content;
    content.chapterNames[101] = {"Hoofdstuk", {"Database/Chapters.csv", 1, 5}};
    for (std::size_t i = 0; i < rights.size(); ++i) {
        ClassroomQuestion q;
        q.id = 10101 + int(i);
        q.chapter = 101;
        // The digits 1 to 4 become the indexes 0 to 3 that the option loop below compares with.
        q.rightOption = rights[i] - '1';
        const bool longest = i < longer.size() && longer[i] == 'L';
        // Unmarked questions have four options of equal length, and such a tie must not count as
        // the right one being longest. Each option gets a row of its own: the second question
        // starts at row 5.
        for (int k = 0; k < 4; ++k)
            q.options.push_back({k == q.rightOption && longest ? "een lang antwoord" : "kort",
                                 {"Database/AnswersClosed.csv", i * 4 + std::size_t(k) + 1, 7}});
        content.questions.push_back(std::move(q));
    }
    return content;
}

std::vector<std::string> Messages(const ClassroomContent& content) {
    std::vector<std::string> messages;
    for (const auto& finding : tools::classroom::OptionTells(content))
        messages.push_back(finding.at.file + ":" + std::to_string(finding.at.line) + ":" +
                           std::to_string(finding.at.column) + ": " + finding.message);
    return messages;
}

}  // namespace

TEST(ClassroomChecks, RightOptionsInOnePlaceOrLongestAreTells) {
    // Findings point at the chapter's name cell, the place given in Chapter, and not at a single
    // question.
    const std::string at = "Database/Chapters.csv:1:5: chapter 101: the right option is ";
    // Chance is a quarter of the questions: 2 of 8, or 0.75 of 3, shown as 1. Six of eight and
    // three of three are reported, while four of eight is not. Place and length are judged apart,
    // so evenly spread options can still be reported for length.
    const struct {
        const char* name;
        ClassroomContent content;
        std::vector<std::string> expected;
    } cases[] = {
        {"six of eight first",
         Chapter("11121113"),
         {at + "option 1 in 6 of its 8 multiple-choice questions (about 2 by chance): pupils "
               "learn the position; spread the right options"}},
        {"spread evenly", Chapter("12341234"), {}},
        // Two above chance is still chance in a small chapter.
        {"four of eight first", Chapter("11112234"), {}},
        {"three of three first",
         Chapter("111"),
         {at + "option 1 in 3 of its 3 multiple-choice questions (about 1 by chance): pupils "
               "learn the position; spread the right options"}},
        {"the longest in six of eight",
         Chapter("12341234", "LLLLLL"),
         {at + "the longest in 6 of its 8 multiple-choice questions (about 2 by chance): pupils "
               "learn to pick the longest"}},
        {"the longest in three of eight", Chapter("12341234", "LLL"), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Messages(c.content), c.expected) << c.name;
}

TEST(WordIndex, FindsWordsOfAnyLengthWithinTheEdits) {
    // Unlike a list with a longest word, this index keeps "hondenhok".
    const auto index = tools::WordIndex::FromText(
        "hond\r\nHond\nhonden\nbond\nhondenhok\nhard\nhand\nzeilboten\n\n");
    // "Hond" is "hond" again, written as the list first has it; the order is the folded one.
    EXPECT_EQ(index.WordsNear(u"hond", 1), (std::vector<std::string>{"bond", "hand", "hond"}));
    EXPECT_EQ(index.WordsNear(u"hondehok", 2), std::vector<std::string>{"hondenhok"});
    // "zeilboot" needs three edits to become "zeilboten", so a limit of 2 finds nothing and 3
    // finds it.
    EXPECT_EQ(index.WordsNear(u"zeilboot", 2), std::vector<std::string>{});
    EXPECT_EQ(index.WordsNear(u"zeilboot", 3), std::vector<std::string>{"zeilboten"});
    // An empty word finds nothing, not even the blank row at the end of the text.
    EXPECT_EQ(index.WordsNear(u"", 2), std::vector<std::string>{});
}

// A real word with another ending of the same group, or without diacritics, is the answer
// itself; a word that merely looks alike is another word.
TEST(CheckText, FormsOfAnAnswerAreTheAnswerItself) {
    // Endings may be exchanged only within one group. "centrum" and "centra" share the second
    // group and "vikingen" and "vikings" the first, but "legenda" and "legende" would need one
    // ending from each.
    const std::vector<std::vector<std::u16string>> dutch = {{u"", u"s", u"'s", u"en", u"e", u"je"},
                                                            {u"um", u"a"}};
    struct Case {
        std::u16string answer, word;
        bool form;
    };
    // Diacritics, a closing "!" and a bare closing apostrophe do not make another word. The stem
    // has to be the same: "poorters" leaves "poorter" and "poorten" leaves "poort", and "in" is no
    // ending of either group.
    const Case cases[] = {
        {u"legenda", u"legenda's", true},      {u"legendas", u"legenda", true},
        {u"vikingen", u"vikings", true},       {u"centrum", u"centra", true},
        {u"quoti\u00EBnt", u"quotient", true}, {u"\u00E9\u00E9njarige", u"eenjarige", true},
        {u"mahlzeit!", u"mahlzeit", true},     {u"columbus", u"columbus'", true},
        {u"legenda", u"legende", false},       {u"symmetrieas", u"symmetrie", false},
        {u"poorters", u"poorten", false},      {u"lehrer", u"lehrerin", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tools::IsFormOf(c.answer, c.word, dutch), c.form)
            << host::ToUtf8(c.answer) << " / " << host::ToUtf8(c.word);
}
