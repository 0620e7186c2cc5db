# A baby's soft cry: a wavering, rising and falling wail.
cry | synth 1.1 sine 520/680 tremolo 6 60 fade h 0.08 1.1 0.3 + synth 1.1 sine 1040/1360 tremolo 6 60 gain -12 fade h 0.08 1.1 0.3 norm -8
# A baby's giggle: three quick bright chirps.
giggle | synth 0.09 sine 900/1200 fade t 0.005 0.09 0.05 + synth 0.09 sine 1000/1300 fade t 0.005 0.09 0.05 pad 0.14 + synth 0.1 sine 1100/1450 fade t 0.005 0.1 0.06 pad 0.28 norm -7
# The rattle: beads in a plastic ball.
rattle | synth 0.35 whitenoise highpass 3500 tremolo 22 100 fade h 0.01 0.35 0.1 norm -8
# The milk sloshing in the bottle.
slosh | synth 0.45 pinknoise bandpass 700 1.5q tremolo 7 80 fade h 0.04 0.45 0.15 norm -9
# Drinking: little sucks.
drink | synth 0.12 pinknoise lowpass 900 fade t 0.01 0.12 0.08 + synth 0.12 pinknoise lowpass 900 fade t 0.01 0.12 0.08 pad 0.3 + synth 0.12 pinknoise lowpass 900 fade t 0.01 0.12 0.08 pad 0.6 norm -9
# The light switch: a small click.
switch | synth 0.03 square 1800 fade t 0.001 0.03 0.02 + synth 0.04 square 900 fade t 0.001 0.04 0.03 pad 0.05 norm -9
# Bubbles popping in the foam.
bubbles | synth 0.06 sine 1400/2200 fade t 0.002 0.06 0.04 + synth 0.05 sine 1700/2600 fade t 0.002 0.05 0.03 pad 0.1 + synth 0.05 sine 1200/2000 fade t 0.002 0.05 0.03 pad 0.2 norm -9
# A fresh diaper patted into place.
pat | synth 0.12 pinknoise lowpass 1200 fade t 0.005 0.12 0.1 + synth 0.1 pinknoise lowpass 1100 fade t 0.005 0.1 0.08 pad 0.18 norm -9
