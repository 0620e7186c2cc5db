# The yard's weather and the paint: thunder far off, the rain on the wall and a hand pressed on it.
thunder | synth 2.6 brownnoise lowpass 260 tremolo 3 60 fade t 0.02 2.6 2.2 + synth 0.35 pinknoise lowpass 1400 fade t 0.005 0.35 0.3 gain -4 + synth 1.6 brownnoise lowpass 150 fade h 0.3 1.6 1.2 gain -2 pad 0.5 norm -4
rain    | synth 7.5 pinknoise highpass 500 lowpass 6000 tremolo 11 18 fade h 0.8 7.5 1.2 + synth 7.5 whitenoise bandpass 3500 0.8q tremolo 23 40 fade h 0.8 7.5 1.2 gain -9 norm -8
print1  | synth 0.22 pinknoise lowpass 1600 tremolo 30 60 fade p 0.004 0.22 0.18 + synth 0.1 sine 210/80 fade t 0.003 0.1 0.09 gain -6 norm -8
print2  | synth 0.26 pinknoise lowpass 1300 tremolo 24 70 fade p 0.004 0.26 0.2 + synth 0.12 sine 180/70 fade t 0.003 0.12 0.1 gain -6 + synth 0.05 sine 600/1200 fade h 0.005 0.05 0.04 gain -18 pad 0.18 norm -8
print3  | synth 0.2 pinknoise lowpass 2000 tremolo 36 50 fade p 0.003 0.2 0.17 + synth 0.09 sine 240/90 fade t 0.003 0.09 0.08 gain -5 norm -8
