"""The folder of a generated edition (not shipped content): NORDA's
configuration and icons, an empty picture folder, and NORDA's database
settings, so that `quiz-app --resources FOLDER` runs it. The benches' own
generators write the tables."""

import os
import shutil

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NORDA = os.path.join(REPO, "assets", "norda")


def start(out):
    """Lays out OUT for an edition; returns a function that opens one of its
    tables by name for writing."""
    for folder in ("ApplicationConfig", "Icons"):
        shutil.copytree(os.path.join(NORDA, folder), os.path.join(out, folder), dirs_exist_ok=True)
    database = os.path.join(out, "Database")
    os.makedirs(database, exist_ok=True)
    os.makedirs(os.path.join(out, "Pictures"), exist_ok=True)
    shutil.copy(os.path.join(NORDA, "Database", "DatabaseSettings.json"), database)
    # The settings name the refused forms too; made-up words refuse none.
    open(os.path.join(database, "AnswersRefused.csv"), "w").close()

    def table(name):
        return open(os.path.join(database, name + ".csv"), "w", encoding="utf-8", newline="")

    return table
