# A cup of yogurt poured into the bowl: a thick, soft glop.
pour | synth 0.45 sine 260/150 tremolo 9 60 fade h 0.04 0.45 0.15 + synth 0.45 pinknoise lowpass 800 gain -12 norm -9
# Berries tumbling in: little taps.
berries | synth 0.05 sine 700 fade t 0.001 0.05 0.04 + synth 0.05 sine 620 fade t 0.001 0.05 0.04 pad 0.09 + synth 0.05 sine 760 fade t 0.001 0.05 0.04 pad 0.18 + synth 0.05 sine 660 fade t 0.001 0.05 0.04 pad 0.27 norm -9
# Ice cubes clinking.
ice | synth 0.12 sine 2400 fade t 0.001 0.12 0.1 + synth 0.1 sine 3100 fade t 0.001 0.1 0.09 pad 0.14 + synth 0.1 sine 2700 fade t 0.001 0.1 0.09 pad 0.26 norm -10
# Honey running off the dipper: a slow, sweet drip.
honey | synth 0.3 sine 500/300 fade h 0.03 0.3 0.12 + synth 0.2 sine 420/280 fade h 0.03 0.2 0.1 pad 0.35 norm -10
# The lemon half rubbed on the juicer.
squeeze-1 | synth 0.16 sine 900/1300 tremolo 40 60 fade h 0.02 0.16 0.06 + synth 0.16 pinknoise bandpass 2000 2q gain -10 norm -9
squeeze-2 | synth 0.16 sine 1100/800 tremolo 40 60 fade h 0.02 0.16 0.06 + synth 0.16 pinknoise bandpass 1800 2q gain -10 norm -9
# A shelf gliding in.
slide-in | synth 0.35 pinknoise bandpass 1200 0.7q fade h 0.05 0.35 0.15 + synth 0.08 sine 320 fade t 0.002 0.08 0.07 pad 0.3 norm -10
# The bowl emptied into the jug.
pour-in | synth 0.9 pinknoise lowpass 700 tremolo 6 50 fade h 0.1 0.9 0.3 + synth 0.9 sine 200/120 tremolo 5 60 gain -8 norm -9
# The blender's motor.
blender | synth 1.2 sawtooth 95 lowpass 600 tremolo 30 30 + synth 1.2 pinknoise bandpass 500 1q gain -8 norm -12
# A finger squeaking across the screen.
wipe | synth 0.3 sine 1400/2000 tremolo 20 40 fade h 0.03 0.3 0.1 gain -4 + synth 0.3 pinknoise highpass 3000 gain -14 norm -10
# The fridge door, and the cold.
fridge | synth 0.1 sine 180 fade t 0.002 0.1 0.08 + synth 0.6 pinknoise lowpass 400 fade h 0.05 0.6 0.3 pad 0.1 gain -6 norm -9
# Eating: soft, cold spoonfuls.
chew-1 | synth 0.09 pinknoise lowpass 1400 fade t 0.002 0.09 0.07 + synth 0.09 pinknoise lowpass 1200 fade t 0.002 0.09 0.07 pad 0.25 norm -9
chew-2 | synth 0.1 pinknoise lowpass 1300 fade t 0.002 0.1 0.08 + synth 0.08 sine 400/300 fade t 0.002 0.08 0.07 pad 0.2 norm -9
