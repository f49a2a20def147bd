;; Office library of hatch patterns
;%UNITS=MM
;%VERSION=3.0

*BRICK, Brick courses 210 x 50
;%TYPE=MODEL
0, 0,0, 0,62.5
90, 0,0, 62.5,110, 62.5,-62.5
; after the brick
*Tegel, Carrelé 30 x 30 (Latin-1)
0, 0,0, 0,300
90, 0,0, 0,300
;%TYPE=DRAFTING
*DASHES,Dash dot â€“ UTF-8
  0, 0,0, 2.5,5, 6,-2,0,-2
*BROKEN, a family that does not read
0, 0,0, 0,10
45, 0,0, x,10
0, 0,5, 0,10
;%UNITS=INCH
*STRIPES
0, 0,0, 0,0.125
;
