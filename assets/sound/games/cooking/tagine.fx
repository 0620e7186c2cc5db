# The stove's knob turning with a click.
knob | synth 0.04 square 1800 fade t 0.001 0.04 0.03 + synth 0.12 pinknoise bandpass 900 2q fade t 0.005 0.12 0.1 gain -8 pad 0.03 norm -6
# The pot bubbling on the fire, looped while it cooks.
boil | synth 3 brownnoise lowpass 700 tremolo 6 60 tremolo 9.3 40 + synth 3 pinknoise bandpass 1400 3q tremolo 11 90 gain -12 norm -12
# Water poured from the jug.
pour | synth 1.6 pinknoise sinc 400-4000 tremolo 9 45 tremolo 13.7 35 fade h 0.1 1.6 0.3 norm -9
# The clay cover set down or lifted: a soft clink.
lid | synth 0.25 sine 880 sine 1320 fade t 0.001 0.25 0.2 + synth 0.05 pinknoise highpass 2000 fade t 0.001 0.05 0.04 gain -6 norm -8
# A hot bite: a quick breath out.
hot | synth 0.6 pinknoise bandpass 1800 0.7q fade h 0.05 0.6 0.35 + synth 0.5 pinknoise bandpass 2600 1q fade h 0.05 0.5 0.3 gain -6 pad 0.45 norm -8
# Too much spice: a low, silly wobble.
yucky | synth 0.6 sine 300/180 tremolo 7 80 fade h 0.02 0.6 0.2 norm -8
