# Number mode: a plane through points with decimal coordinates gets integer coefficients without a common factor.
args: --numbers geometry
stdin:
A(0.5; 1; 0)
B(1; -1.5; 2)
C(3; 0; 1)
плоскость(ABC)
прямая(AB)
stdout:
плоскость(ABC):

x - 0.5 , y - 1 , z , 
0.5 , -2.5 , 2 , 
2.5 , -1 , 1 , 

 = (x - 0.5)*((-2.5)*1 - 2*(-1)) - (y - 1)*(0.5*1 - 2*2.5) + z*(0.5*(-1) - (-2.5)*2.5) = -0.5(x - 0.5) + 4.5(y - 1) + 5.75z = 0
-0.5x + 4.5y + 5.75z - 4.25 = 0
Умножим на -4:
2x - 18y - 23z + 17 = 0
плоскость(ABC): 2x - 18y - 23z + 17 = 0

прямая(AB):
(x - 0.5)/(1 - 0.5) = (y - 1)/(-1.5 - 1) = z/(2 - 0)
(x - 0.5)/0.5 = (y - 1)/(-2.5) = z/2
(x - 0.5)/1 = (y - 1)/(-5) = z/4
прямая(AB): (x - 0.5)/1 = (y - 1)/(-5) = z/4
x = 0.5 + t, y = 1 - 5t, z = 4t
Чертёж: на вкладке «Формулы»
stderr:
status: 0
