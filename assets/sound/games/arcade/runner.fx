# Footfalls on stone, quick and light, as a loop.
run-steps | synth 0.07 pinknoise lowpass 900 fade t 0.002 0.07 0.06 pad 0 0.11 + synth 0.07 pinknoise lowpass 750 fade t 0.002 0.07 0.06 pad 0.18 0.04 norm -6
# Both feet back on the ground.
run-land | synth 0.16 sine 150/70 fade t 0.002 0.16 0.14 + synth 0.1 pinknoise lowpass 1200 fade t 0.002 0.1 0.09 gain -6 norm -6
# Bumped: a soft, low bonk.
run-bump | synth 0.3 sine 320/110 fade t 0.002 0.3 0.26 + synth 0.08 brownnoise lowpass 800 fade t 0.002 0.08 0.07 gain -4 norm -6
# A swish to either side.
run-left | synth 0.22 pinknoise bandpass 1600 2q fade t 0.02 0.22 0.18 norm -8
run-right | synth 0.22 pinknoise bandpass 2700 2q fade t 0.02 0.22 0.18 norm -8
