# A new shape pops out of its button.
create | synth 0.16 sine 420/880 fade t 0.003 0.16 0.12 + synth 0.06 triangle 1200/1700 fade h 0.002 0.06 0.05 gain -10 pad 0.05 norm -7
# Into the toy box: a hollow wooden drop and a lid's knock.
delete | synth 0.22 sine 260/90 fade t 0.003 0.22 0.18 + synth 0.08 pinknoise lowpass 900 fade t 0.001 0.08 0.07 gain -6 pad 0.12 norm -7
# A block picked up: a small wooden click.
pick   | synth 0.06 square 900/700 lowpass 2400 fade t 0.001 0.06 0.05 + synth 0.05 sine 1400 fade h 0.001 0.05 0.045 gain -12 norm -9
# A quarter turn: a light swish.
turn   | synth 0.3 pinknoise bandpass 1800 800 fade h 0.05 0.3 0.2 + synth 0.2 sine 500/760 fade h 0.01 0.2 0.15 gain -12 norm -9
# Wood on wood.
knock  | synth 0.1 sine 520/300 fade t 0.001 0.1 0.09 + synth 0.04 pinknoise highpass 1200 fade t 0.001 0.04 0.035 gain -10 norm -8
# A block lands on the rug.
thud   | synth 0.18 sine 140/70 fade t 0.002 0.18 0.16 + synth 0.06 brownnoise lowpass 600 fade t 0.001 0.06 0.05 gain -6 norm -8
