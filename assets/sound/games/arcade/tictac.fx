# A marker squeaking across the board as a grid line draws itself.
grid | synth 0.55 pinknoise bandpass 2600 3q tremolo 22 60 fade h 0.04 0.55 0.12 + synth 0.55 sine 1400/1650 tremolo 22 80 gain -14 norm -10
# The cleared board: the marks swept away.
reset | synth 0.45 pinknoise bandpass 1500 1q flanger 0 6 40 80 3 fade h 0.15 0.45 0.25 norm -8
