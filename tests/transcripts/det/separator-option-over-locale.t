# --separator wins over the locale's decimal comma.
locale: ru_RU.UTF-8
args: --numbers --separator . det
stdin:
1.5,2
3,4
stdout:

1.50 , 2.00 , 
3.00 , 4.00 , 

 = 1.50*4.00-3.00*2.00 = 0.00
stderr:
status: 0
