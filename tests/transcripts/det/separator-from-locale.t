# Number mode prints the decimal comma of the locale when no --separator is given.
locale: ru_RU.UTF-8
args: --numbers det
stdin:
15E-1,2
3,4
stdout:

1,50 , 2,00 , 
3,00 , 4,00 , 

 = 1,50*4,00-3,00*2,00 = 0,00
stderr:
status: 0
