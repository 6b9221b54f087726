"""Prints the languages an edition's labels may be in: Dutch, and the language
of every theme named after a subject in content/SubjectLanguages.def (the rule
content::ThemeLanguage applies), one tag a line.

  edition_languages.py THEMES_CSV SUBJECT_LANGUAGES_DEF"""

import csv
import re
import sys


def main(argv):
    themes_csv, rule = argv
    with open(rule, encoding="utf-8") as f:
        subjects = dict(re.findall(r'^QUIZ_SUBJECT_LANGUAGE\("([^"]*)", "([^"]*)"\)', f.read(), re.M))
    with open(themes_csv, newline="", encoding="utf-8-sig") as f:
        names = [row[1].strip() for row in csv.reader(f) if len(row) > 1]
    languages = ["nl"] + sorted({subjects[name] for name in names if name in subjects})
    print("\n".join(languages))


if __name__ == "__main__":
    main(sys.argv[1:])
