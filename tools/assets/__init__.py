"""Turns the text sources under assets/ into the files that the app loads; see docs/assets.md."""
