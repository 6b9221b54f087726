// Throughput of loading a questions table: the CSV reader alone, the reader
// into question records, and Python's csv module on the same file.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "content/CSVParser.h"
#include "content/QuestionEntry.h"
#include "host/io/CsvReader.h"
#include "host/io/Resources.h"

namespace {

constexpr int ROWS = 100000;
constexpr int RUNS = 5;

std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

// Rows like the content authors' spreadsheets write them: quoted cells with
// commas, quotes and line breaks, and now and then a long article.
std::string GenerateTable() {
    std::mt19937 random(12345);
    const char* words[] = {"de",      "rivier", "stroomt", "naar",    "zee",  "het",
                           "klimaat", "van",    "Europa",  "is",      "mild", "welke",
                           "stad",    "ligt",   "aan",     "de Maas", "in",   "1648"};
    const auto sentence = [&](int length) {
        std::string s;
        for (int i = 0; i < length; ++i) {
            if (i > 0) s += (random() % 9 == 0) ? ", " : " ";
            s += words[random() % std::size(words)];
        }
        return s;
    };
    std::string table;
    table.reserve(ROWS * 260);
    for (int id = 1; id <= ROWS; ++id) {
        const int kind = id % 10;
        const bool article = kind == 3;
        const bool picture = kind == 5;
        std::string articleText;
        if (article) {
            const int paragraphs = (id % 1000 == 3) ? 20 : 1;
            for (int p = 0; p < paragraphs; ++p)
                articleText += sentence(25) + ". \"Citaat\" uit de bron.\r\n";
        }
        // Appends one piece at a time (GCC 12 warns falsely on "literal" + string&&).
        const auto cell = [&](const std::string& text) {
            table += ',';
            table += text;
        };
        table += std::to_string(id);
        cell(std::to_string(1 + id % 40));
        cell(article ? "artikel" : picture ? "afbeelding" : "standaard");
        std::string question = "Vraag ";
        question += std::to_string(id);
        question += ": ";
        question += sentence(12);
        question += '?';
        cell(Quote(question));
        std::string title = "Titel, ";
        title += sentence(4);
        cell(article ? Quote(title) : std::string());
        cell(article ? Quote(articleText) : std::string());
        cell(article ? "Bron: Atlas 2023" : "");
        std::string picturePath = "Pictures\\kaart";
        picturePath += std::to_string(id % 7);
        cell(picture ? picturePath : std::string());
        table += ", ";
        table += std::to_string(id);
        cell(kind % 3 == 0 ? " open" : " meerkeuze");
        table += (id % 4 == 0) ? "\r\n" : "\n";
    }
    return table;
}

template <typename F>
double BestSeconds(F&& run) {
    double best = 1e30;
    for (int i = 0; i < RUNS; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// Reads the table as the app does, through the resource loader.
std::string ReadTable(const host::Resources& resources) {
    auto text = resources.LoadText("questions");
    return text ? std::move(text->text) : std::string();
}

void Report(const char* what, double bytes, double rows, double seconds) {
    std::printf("%-34s %9.1f MB/s %12.0f rows/s  (%.1f ms)\n", what, bytes / seconds / 1e6,
                rows / seconds, seconds * 1e3);
}

}  // namespace

int main() {
    const std::string table = GenerateTable();
    const auto folder =
        std::filesystem::temp_directory_path() / ("quiz-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "questions.csv";
    std::ofstream(file, std::ios::binary) << table;
    const host::Resources resources(folder);
    const double bytes = double(table.size());
    std::printf("questions table: %d rows, %.1f MB\n", ROWS, bytes / 1e6);

    std::size_t rows = 0;
    const double readerSeconds = BestSeconds([&] {
        host::CsvReader reader(table);
        std::vector<std::string> cells;
        rows = 0;
        while (reader.ReadRow(cells)) ++rows;
    });
    std::size_t records = 0;
    const double recordSeconds = BestSeconds([&] {
        const std::string text = ReadTable(resources);
        auto entries = content::CSVParser::ParseEntries<content::QuestionEntry>(text);
        records = entries ? entries->size() : 0;
    });
    if (rows != ROWS || records != ROWS) {
        std::fprintf(stderr, "bench_csv: read %zu rows and %zu records, expected %d\n", rows,
                     records, ROWS);
        return 1;
    }

    const std::string command =
        "python3 \"" BENCH_PYTHON_SCRIPT "\" \"" + file.string() + "\" " + std::to_string(RUNS);
    double pythonSeconds = 0;
    double pythonKeepSeconds = 0;
    long pythonRows = 0;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        if (std::fscanf(pipe, "%lf %lf %ld", &pythonSeconds, &pythonKeepSeconds, &pythonRows) != 3)
            pythonSeconds = 0;
        ::pclose(pipe);
    }
    if (!std::getenv("BENCH_KEEP")) std::filesystem::remove_all(folder);

    Report("CsvReader, owned cells", bytes, double(rows), readerSeconds);
    Report("file into QuestionEntry records", bytes, double(records), recordSeconds);
    if (pythonSeconds <= 0 || pythonRows != ROWS) {
        std::fprintf(stderr, "bench_csv: python3 csv run failed\n");
        return 1;
    }
    Report("Python csv, passing over rows", bytes, double(pythonRows), pythonSeconds);
    Report("Python csv, keeping every row", bytes, double(pythonRows), pythonKeepSeconds);
    std::printf("CsvReader vs Python passing: %.1fx\n", pythonSeconds / readerSeconds);
    std::printf("records vs Python passing: %.1fx, vs Python keeping: %.1fx\n",
                pythonSeconds / recordSeconds, pythonKeepSeconds / recordSeconds);
    return 0;
}
