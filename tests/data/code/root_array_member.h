/* Declares a class that holds one double, then Place, which owns it. */
@interface Tpos : NSObject

@property (nonatomic, assign) double x;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface Place : NSObject

@property (nonatomic, strong) Tpos* pos;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

