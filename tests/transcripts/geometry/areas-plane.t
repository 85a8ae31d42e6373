# Areas and the height in the plane and space: the triangle and the parallelogram.
args: --separator . geometry
stdin:
A(0; 0)
B(4; 0)
C(1; 3)
S(ABC)
S(AB,AC)
stdout:
S(ABC):
AB = (4 - 0; 0 - 0) = (4; 0)
AC = (1 - 0; 3 - 0) = (1; 3)

4 , 0 , 
1 , 3 , 

 = 4*3-1*0 = 12
S(ABC) = |12|/2 = 6
S(ABC) = 6

S(AB,AC):
S(AB,AC) = |12| = 12
S(AB,AC) = 12
Чертёж: на вкладке «Формулы»
stderr:
status: 0
