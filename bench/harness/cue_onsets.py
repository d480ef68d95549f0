"""Where in a recording of the sink's monitor a cue starts, to the sample: the recording's
interleaved 16-bit samples read in blocks of a millisecond, then the first sample over a level
within the first block that has one."""

from zorvik_e2e.sound_server import RATE

BLOCK = RATE // 1000  # frames in 1 ms


def peaks(samples, first, last):
    """The loudest left and right sample of frames [first, last)."""
    left = samples[2 * first:2 * last:2]
    right = samples[2 * first + 1:2 * last:2]
    return max(map(abs, left), default=0), max(map(abs, right), default=0)


def first_over(samples, first, last, level, centred):
    """The first frame in [first, last) louder than `level` in either speaker, within the first
    millisecond that is; where `centred`, only a millisecond loud in both speakers counts, as
    a cue at the hero's own place is. None when there is none."""
    last = min(last, len(samples) // 2)
    for start in range(max(0, first), last, BLOCK):
        end = min(start + BLOCK, last)
        left, right = peaks(samples, start, end)
        if (min(left, right) if centred else max(left, right)) > level:
            return next(f for f in range(start, end)
                        if max(abs(samples[2 * f]), abs(samples[2 * f + 1])) > level)
    return None


def quiet(samples, first, last, level):
    """Whether frames [first, last) stay at or below `level` in both speakers."""
    return max(peaks(samples, max(0, first), last)) <= level
