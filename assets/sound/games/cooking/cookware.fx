# A kitchen clock: a soft tick and tock each second, looped while it counts.
tick | synth 0.03 sine 2200 fade t 0.001 0.03 0.025 + synth 0.03 sine 1700 fade t 0.001 0.03 0.025 pad 0.5 + synth 0.001 sine 100 gain -60 pad 0.999 norm -10
# Its bell when the wait is over: a bright, quick ring.
ring | synth 0.9 sine 1568 sine 2093 tremolo 18 80 fade t 0.001 0.9 0.6 norm -6
