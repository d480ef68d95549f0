"""The game's designs measure in twips, 15 to the logical pixel; boxes are Left, Top, Width,
Height."""

TWIPS_PER_PIXEL = 15


def centre(box):
    left, top, width, height = box
    return left + width / 2, top + height / 2


def inside(box):
    """A point in a button, clear of its caption and frame."""
    left, top, width, height = box
    return left + width / 5, top + height / 2
