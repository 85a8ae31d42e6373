# The golden LaTeX of cramer in numbers: written by tools/golden-transcripts.py.
args: --numbers --separator . --format latex cramer
stdin:
1,2,5
3,4,6
stdout:
\documentclass[12pt]{article}
\usepackage{cmap}
\usepackage[T2A]{fontenc}
\usepackage[utf8]{inputenc}
\usepackage[russian]{babel}
\usepackage{textcomp}
\usepackage[fleqn]{amsmath}
\setlength{\mathindent}{1em}
\setlength{\parindent}{0pt}
\allowdisplaybreaks
\newcommand{\wordbreak}{\hspace{0pt plus 1fil}\allowbreak\hspace{0pt plus -1fil}}
\begin{document}
\section*{Задание 1. Правило Крамера}
\[
\left(\begin{array}{rrr}
1 & 2 & 5 \\
3 & 4 & 6
\end{array}\right)
\]
\medskip

\[ \Delta = \]
\[
\left|\begin{array}{rr}
1.00 & 2.00 \\
3.00 & 4.00
\end{array}\right|
\]
\[ \Delta =1.00\cdot 4.00-3.00\cdot 2.00=-2.00\neq 0 \]
\[ {\Delta }_{1}= \]
\[
\left|\begin{array}{rr}
5.00 & 2.00 \\
6.00 & 4.00
\end{array}\right|
\]
\[ {\Delta }_{1}=5.00\cdot 4.00-6.00\cdot 2.00=8.00 \]
\[ {\Delta }_{2}= \]
\[
\left|\begin{array}{rr}
1.00 & 5.00 \\
3.00 & 6.00
\end{array}\right|
\]
\[ {\Delta }_{2}=1.00\cdot 6.00-3.00\cdot 5.00=-9.00 \]
\medskip

\[ \boxed{{x}_{1}=\frac{{\Delta }_{1}}{\Delta }=\frac{8.00}{-2.00}=-4.000} \]
\[ \boxed{{x}_{2}=\frac{{\Delta }_{2}}{\Delta }=\frac{-9.00}{-2.00}=4.500} \]
\end{document}
stderr:
status: 0
