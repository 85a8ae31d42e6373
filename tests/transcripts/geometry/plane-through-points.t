# The plane through three points by the determinant of coplanarity, expanded along its first row.
args: geometry
stdin:
A(1; 3; 0)
B(4; -1; 2)
C(3; 0; 1)
плоскость(ABC)
stdout:
плоскость(ABC):

x - 1 , y - 3 , z , 
3 , -4 , 2 , 
2 , -3 , 1 , 

 = (x - 1)*((-4)*1 - 2*(-3)) - (y - 3)*(3*1 - 2*2) + z*(3*(-3) - (-4)*2) = 2(x - 1) + (y - 3) - z = 0
2x + y - z - 5 = 0
плоскость(ABC): 2x + y - z - 5 = 0
Чертёж: на вкладке «Формулы»
stderr:
status: 0
