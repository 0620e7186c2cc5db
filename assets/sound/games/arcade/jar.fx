# Water running into glass, as a loop.
jar-pour | synth 1.2 brownnoise lowpass 1400 highpass 200 tremolo 9 40 fade t 0.05 1.2 0.05 norm -8
# Marbles clicking against each other.
jar-marbles | synth 0.05 sine 2600 fade t 0.001 0.05 0.045 + synth 0.05 sine 3100 fade t 0.001 0.05 0.045 pad 0.07 + synth 0.04 sine 2300 fade t 0.001 0.04 0.035 pad 0.13 norm -6
# The lid meets the jar's rim.
jar-lid | synth 0.25 sine 520/300 fade t 0.002 0.25 0.22 + synth 0.06 pinknoise bandpass 2000 2q fade t 0.001 0.06 0.05 gain -6 norm -6
# Not yet: a soft, low double tone.
jar-alert | synth 0.14 sine 330 fade t 0.005 0.14 0.1 + synth 0.16 sine 262 fade t 0.005 0.16 0.12 pad 0.16 norm -8
