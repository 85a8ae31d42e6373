# The projection of a vector on a plane's normal and on a line's direction: пр_n(P)(e), пр_s(L) e; пр_n(e) with nothing after it still projects on a vector named n.
args: geometry
stdin:
P: 2x - y + 2z - 5 = 0
L: (x - 1)/2 = (y + 1)/3 = z/6
e = (1; 1; 1)
n = (0; 0; 2)
пр_n(P)(e)
пр_s(L) e
пр_n(e)
stdout:
пр_n(P)(e):
(e,n(P)) = 1*2 + 1*(-1) + 1*2 = 3
|n(P)| = √(2² + (-1)² + 2²) = √9 = 3
пр_n(P)(e) = (e,n(P))/|n(P)| = 3/3 = 1
пр_n(P)(e) = 1

пр_s(L)(e):
(e,s(L)) = 1*2 + 1*3 + 1*6 = 11
|s(L)| = √(2² + 3² + 6²) = √49 = 7
пр_s(L)(e) = (e,s(L))/|s(L)| = 11/7 = 11/7
пр_s(L)(e) = 11/7

пр_n(e):
(e,n) = 1*0 + 1*0 + 1*2 = 2
|n| = √(0² + 0² + 2²) = √4 = 2
пр_n(e) = (e,n)/|n| = 2/2 = 1
пр_n(e) = 1
stderr:
status: 0
