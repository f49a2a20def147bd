;; Test library: several patterns as other programs write them
;%UNITS=MM
%VERSION=2.1

*STRIPES, Plain horizontal stripes
0, 0,0, 0,10
;
*Crosshatch ,  Two diagonal families, at right angles  
45, 0,0, 0,7.0710678
135, 0,0, 0,7.0710678

*DASHDOT,Dash, dot, dash
0, 0,0, 2.5,5, 6,-2,0,-2
*   MANYDASHES
	30 , 1.5 ,	-2.25, 0 , 12.5 , 4,-1,3,-1,2,-1,1,-1,0,-1,0.5,-1,
*EMPTY, a pattern without families
; nothing here
*BOX,Squares of 20 with an open corner
0, 0,0, 0,20, 15,-5
90, 0,0, 0,20, 15,-5
;
