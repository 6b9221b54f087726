"""Quizzes from the first question to the stored result, and the overview."""
