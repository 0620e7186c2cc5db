# The park: the paper flies, lands on the grass, knocks the bin.
throw     | synth 0.3 pinknoise bandpass 2600 1.4q flanger 0 4 30 80 4 fade h 0.06 0.3 0.2 norm -9
paper     | synth 0.22 whitenoise bandpass 3200 1q tremolo 30 70 fade t 0.002 0.22 0.2 norm -10
bin       | synth 0.35 sine 320/180 sine 650/400 fade t 0.002 0.35 0.32 + synth 0.05 pinknoise fade t 0.001 0.05 0.04 gain -8 norm -7
board     | synth 0.2 sine 230/140 fade t 0.002 0.2 0.18 norm -8
cheer     | synth 2 pinknoise bandpass 1100 0.6q tremolo 7 60 fade h 0.3 2 0.9 + synth 2 brownnoise lowpass 700 tremolo 4 50 fade h 0.3 2 1 norm -8
ohh       | synth 1.4 sawtooth 260/170 gain -10 lowpass 900 tremolo 5 40 fade h 0.2 1.4 0.7 + synth 1.4 pinknoise bandpass 500 0.8q fade h 0.2 1.4 0.7 gain -6 norm -10
