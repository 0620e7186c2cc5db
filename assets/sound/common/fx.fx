# Noises that every scene may use. The musical ones are in fx.abc.
pop     | synth 0.09 sine 380/1250 fade q 0.003 0.09 0.06 pad 0 0.03
click   | synth 0.06 sine 1150/750 fade p 0.002 0.06 0.055 pad 0 0.03 norm -8
whoosh  | synth 0.5 pinknoise bandpass 1200 1.2q flanger 0 8 40 80 2 fade h 0.22 0.5 0.28 norm -6
swipe   | synth 0.22 pinknoise bandpass 2400 1.4q flanger 0 4 30 80 4 fade h 0.07 0.22 0.15 norm -9
brush   | synth 0.6 pinknoise sinc 1500-6000 tremolo 6.67 85 fade h 0.06 0.6 0.12 norm -11
boing   | synth 0.6 triangle 150/430 synth 0.6 sine amod 17/9 35 lowpass 1800 fade t 0.005 0.6 0.5

# A wet slap, the thud under it and two drips.
splat   | synth 0.3 pinknoise lowpass 2400 tremolo 38 70 fade p 0.003 0.3 0.28 + synth 0.16 sine 260/70 fade t 0.003 0.16 0.14 gain -5 + synth 0.05 sine 500/1100 fade h 0.005 0.05 0.04 gain -16 pad 0.17 + synth 0.05 sine 650/1400 fade h 0.005 0.05 0.04 gain -20 pad 0.28

# The blades open, then close.
shutter | synth 0.05 whitenoise gain -6 bandpass 3200 1q fade t 0.001 0.05 0.048 + synth 0.09 whitenoise gain -4 bandpass 1900 1q fade t 0.001 0.09 0.088 pad 0.1 0.03

# The latch, a short creak and a wooden knock.
door    | synth 0.04 whitenoise gain -6 bandpass 2000 2q fade t 0.001 0.04 0.038 + synth 0.42 sawtooth 48/105 gain -3 bandpass 820 4q fade h 0.1 0.42 0.16 pad 0.06 + synth 0.16 sine 190/110 fade t 0.002 0.16 0.155 gain -8 pad 0.5

# A propeller passes by.
plane   | synth 3 sawtooth 135/98 gain -6 highpass 350 lowpass 1600 tremolo 24 55 fade h 1.2 3 1.6 + synth 3 pinknoise gain -6 bandpass 900 0.8q fade h 1.3 3 1.6 norm -8

# A sticker drops into the bin: a soft rustle and a hollow knock.
bin     | synth 0.18 pinknoise bandpass 1800 1.5q fade h 0.01 0.18 0.12 gain -8 + synth 0.22 sine 220/95 fade t 0.003 0.22 0.2 gain -3 pad 0.06 + synth 0.12 triangle 480/300 fade t 0.002 0.12 0.1 gain -14 pad 0.07
