"""Bakes sound recipes and ABC scores into Ogg Vorbis. docs/content.md describes both formats."""
