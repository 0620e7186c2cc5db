# The supermarket's noises: sweets sliding into the scoop, a toy flung, a vegetable falling back,
# the strip of sections gliding by, and the scale's little alarm.
scoop  | synth 0.35 pinknoise highpass 2500 tremolo 40 90 fade h 0.02 0.35 0.15 norm -10
throw  | synth 0.45 pinknoise bandpass 900 1q flanger 0 6 40 80 3 fade h 0.05 0.45 0.3 + synth 0.45 sine 700/200 fade h 0.01 0.45 0.3 gain -12 norm -8
fall   | synth 0.25 sine 500/160 fade h 0.01 0.25 0.15 norm -9
slide  | synth 0.4 pinknoise bandpass 1800 1.2q fade h 0.15 0.4 0.22 norm -10
alarm  | synth 0.18 square 880 fade h 0.005 0.18 0.05 gain -8 pad 0 0.12 repeat 3 norm -12
