# Soft-serve curling out of the nozzle into the cup.
swirl | synth 1.1 pinknoise lowpass 900 tremolo 6 40 fade h 0.1 1.1 0.3 + synth 1.1 sine 180/140 gain -14 fade h 0.1 1.1 0.3 norm -12
# A shelf of the parlour sliding into place.
slide-in | synth 0.4 pinknoise bandpass 1300 1.2q fade h 0.05 0.4 0.2 + synth 0.07 sine 340/220 fade t 0.002 0.07 0.06 gain -6 pad 0.33 norm -8
