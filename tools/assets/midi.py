"""Reads just enough of a standard MIDI file to tell how long its bars last."""

import io
import math
import struct

META, TEMPO, METRE = 0xFF, 0x51, 0x58
SYSTEM_EXCLUSIVE = (0xF0, 0xF7)
ONE_BYTE_MESSAGES = (0xC0, 0xD0)


def variable_number(stream):
    number = 0
    while True:
        byte = stream.read(1)[0]
        number = number << 7 | byte & 0x7F
        if byte < 0x80:
            return number


def meta_events(track):
    """Yields the tick, kind and data of each meta event; the last one marks the track's end."""
    stream = io.BytesIO(track)
    tick = status = 0
    while stream.tell() < len(track):
        tick += variable_number(stream)
        if track[stream.tell()] >= 0x80:  # Otherwise the previous status still holds.
            status = stream.read(1)[0]
        if status == META:
            yield tick, stream.read(1)[0], stream.read(variable_number(stream))
        elif status in SYSTEM_EXCLUSIVE:
            stream.read(variable_number(stream))
        else:
            stream.read(1 if status & 0xF0 in ONE_BYTE_MESSAGES else 2)


def whole_bars_seconds(data):
    """The time from the start to the end of the last bar."""
    stream = io.BytesIO(data)
    *_, track_count, quarter = struct.unpack(">4sIHHH", stream.read(14))
    events = []
    for _ in range(track_count):
        _, size = struct.unpack(">4sI", stream.read(8))
        events += meta_events(stream.read(size))
    events.sort(key=lambda event: event[0])

    seconds = now = metre_start = 0
    seconds_per_tick, bar = 0.5 / quarter, 4 * quarter
    for tick, kind, value in events:
        seconds += (tick - now) * seconds_per_tick
        now = tick
        if kind == TEMPO:
            seconds_per_tick = int.from_bytes(value, "big") / 1e6 / quarter
        elif kind == METRE:
            metre_start, bar = tick, 4 * quarter * value[0] / 2 ** value[1]
    # abc2midi closes a track a moment after its last bar.
    bars = math.ceil((now - metre_start - quarter / 4) / bar)
    return seconds + (metre_start + bars * bar - now) * seconds_per_tick
