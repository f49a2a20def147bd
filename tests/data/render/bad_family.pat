*GOOD, read before the error
0, 0,0, 0,10
*HALF, cut short by the error
90, 0,0, 0,10, 5,-5
90, 5,0, 0,10, 5,-5x
0, 0,0, 0,10
*NEVER, after the error
0, 0,0, 0,10