# A fruit lands in a wicker basket: a soft rustle and a hollow thump.
basket | synth 0.18 pinknoise bandpass 1800 1.5q fade t 0.002 0.18 0.16 gain -6 + synth 0.2 sine 180/90 fade t 0.002 0.2 0.18 norm -6
# Two dull knocks, for a landing without the monkey.
knock-1 | synth 0.14 sine 240/120 fade t 0.002 0.14 0.12 + synth 0.05 pinknoise lowpass 1500 fade t 0.001 0.05 0.045 gain -8 norm -6
knock-2 | synth 0.14 sine 200/105 fade t 0.002 0.14 0.12 + synth 0.05 pinknoise lowpass 1300 fade t 0.001 0.05 0.045 gain -8 norm -6
