// Flexoro settings file: one entry per line, lines with // are comments.

[AR_ACCENT]

[IR_ACCENT]

[IAR]

[E_IR_1]

[E_IR_2]

[IR_UO]

[TER]

[UAR]

[VER]

[VIR]

