# The sandwich sizzling on the hot plates of the grill.
sizzle | synth 3 whitenoise gain -8 highpass 4000 tremolo 31 50 tremolo 7.3 30 norm -12
# The grill's lid knocked open or shut: a dull metal clunk.
clunk | synth 0.12 sine 180/110 fade t 0.002 0.12 0.1 + synth 0.05 pinknoise bandpass 900 1q fade t 0.001 0.05 0.04 gain -6 norm -6
# Chewing: soft crunches of bread.
chew-1 | synth 0.09 pinknoise bandpass 1800 1.5q fade t 0.002 0.09 0.07 + synth 0.08 pinknoise bandpass 1500 1.5q fade t 0.002 0.08 0.06 pad 0.3 + synth 0.09 pinknoise bandpass 2000 1.5q fade t 0.002 0.09 0.07 pad 0.6 pad 0 0.2 norm -10
chew-2 | synth 0.08 pinknoise bandpass 1600 1.5q fade t 0.002 0.08 0.06 + synth 0.09 pinknoise bandpass 2200 1.5q fade t 0.002 0.09 0.07 pad 0.35 + synth 0.08 pinknoise bandpass 1700 1.5q fade t 0.002 0.08 0.06 pad 0.65 pad 0 0.2 norm -10
# The till's drawer sliding out with a little bell, and back in.
till-open | synth 0.25 pinknoise bandpass 1200 1q fade h 0.02 0.25 0.1 + synth 0.4 sine 2093 fade t 0.002 0.4 0.35 gain -8 pad 0.15 norm -6
till-close | synth 0.2 pinknoise bandpass 900 1q fade h 0.02 0.2 0.08 + synth 0.06 sine 220/140 fade t 0.002 0.06 0.05 gain -4 pad 0.18 norm -6
# A shelf of ingredients sliding into place.
slide-in | synth 0.4 pinknoise bandpass 1100 1.2q fade h 0.05 0.4 0.2 + synth 0.07 sine 300/200 fade t 0.002 0.07 0.06 gain -6 pad 0.33 norm -8
