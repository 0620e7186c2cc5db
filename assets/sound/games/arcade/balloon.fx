# The balloon bursts: a sharp crack with a rubbery slap under it.
pop | synth 0.04 whitenoise fade p 0.001 0.04 0.035 + synth 0.18 pinknoise lowpass 1800 fade p 0.002 0.18 0.17 gain -4 + synth 0.12 sine 180/60 fade t 0.002 0.12 0.11 gain -6 norm -5
# A new balloon is stretched onto the post.
fill-start | synth 0.35 sine 300/620 tremolo 18 40 fade h 0.03 0.35 0.12 + synth 0.35 pinknoise bandpass 900 2q gain -12 norm -9
# Air rushing into the balloon.
fill-air | synth 0.6 pinknoise bandpass 700 0.7q tremolo 5 30 fade h 0.12 0.6 0.2 + synth 0.6 sine 140/190 gain -16 norm -11
