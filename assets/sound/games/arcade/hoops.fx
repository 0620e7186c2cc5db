# The court: the ball leaves the hand, bounces, rings on the rim, swishes through the net.
throw     | synth 0.25 pinknoise bandpass 1600 1.2q fade h 0.05 0.25 0.18 norm -8
bounce    | synth 0.18 sine 140/60 fade t 0.002 0.18 0.16 + synth 0.04 pinknoise lowpass 900 fade t 0.001 0.04 0.035 gain -6 norm -6
rim       | synth 0.6 sine 880 sine 1320 fade t 0.002 0.6 0.58 tremolo 9 30 norm -9
net       | synth 0.35 pinknoise highpass 2500 fade h 0.08 0.35 0.25 norm -10
board     | synth 0.2 sine 210/120 fade t 0.002 0.2 0.18 + synth 0.06 brownnoise lowpass 1200 fade t 0.001 0.06 0.05 norm -7
cheer     | synth 2 pinknoise bandpass 1100 0.6q tremolo 7 60 fade h 0.3 2 0.9 + synth 2 brownnoise lowpass 700 tremolo 4 50 fade h 0.3 2 1 norm -8
ohh       | synth 1.4 sawtooth 260/170 gain -10 lowpass 900 tremolo 5 40 fade h 0.2 1.4 0.7 + synth 1.4 pinknoise bandpass 500 0.8q fade h 0.2 1.4 0.7 gain -6 norm -10
even      | synth 1.2 pinknoise bandpass 900 0.7q tremolo 6 50 fade h 0.2 1.2 0.6 norm -11
