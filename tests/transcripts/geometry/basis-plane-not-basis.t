# Two collinear vectors of the plane form no basis; two others do.
args: --separator . geometry
stdin:
p = (1; 2)
q = (2; 4)
r = (1; -1)
x = (3; 0)
x в базисе p, q
x в базисе p, r
stdout:
x в базисе p,q:
Δ =
1 , 2 , 
2 , 4 , 

 = 1*4-2*2 = 0
Δ = 0: векторы p, q не образуют базиса

x в базисе p,r:
Δ =
1 , 1 , 
2 , -1 , 

 = 1*-1-2*1 = -3
Δ = -3 ≠ 0: векторы p, r образуют базис
x = αp + βr:
α + β = 3
2α - β = 0
Δα =
3 , 1 , 
0 , -1 , 

 = 3*-1-0*1 = -3
Δβ =
1 , 3 , 
2 , 0 , 

 = 1*0-2*3 = -6
α = Δα/Δ = (-3)/(-3) = 1
β = Δβ/Δ = (-6)/(-3) = 2
x в базисе p,r = (1; 2)
x = p + 2r
stderr:
status: 0
