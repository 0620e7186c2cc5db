# The die rattles out of the hand onto the rug.
dice-1 | synth 0.05 pinknoise bandpass 2400 2q fade t 0.001 0.05 0.045 + synth 0.05 pinknoise bandpass 2000 2q fade t 0.001 0.05 0.045 pad 0.12 + synth 0.05 pinknoise bandpass 2600 2q fade t 0.001 0.05 0.045 pad 0.22 + synth 0.05 pinknoise bandpass 2200 2q fade t 0.001 0.05 0.045 pad 0.3 norm -8
dice-2 | synth 0.05 pinknoise bandpass 2200 2q fade t 0.001 0.05 0.045 + synth 0.05 pinknoise bandpass 2700 2q fade t 0.001 0.05 0.045 pad 0.1 + synth 0.05 pinknoise bandpass 2000 2q fade t 0.001 0.05 0.045 pad 0.24 norm -8
# Up a ladder, and down a snake.
slide-up | synth 1.2 sine 300/900 tremolo 9 40 fade h 0.05 1.2 0.3 norm -9
slide-down | synth 1.2 sine 800/220 tremolo 7 40 fade h 0.05 1.2 0.3 + synth 1.2 pinknoise bandpass 900 1q gain -14 fade h 0.05 1.2 0.3 norm -10
