# A card turning over: the swish of its edge through the air, and the soft tap as it lands.
flip | synth 0.14 pinknoise bandpass 2800 1.3q fade h 0.03 0.14 0.09 + synth 0.04 sine 1000/620 fade t 0.002 0.04 0.035 gain -8 pad 0.1 norm -9
